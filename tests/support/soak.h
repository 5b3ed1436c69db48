#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

/// Opens a test that takes minutes. It runs only with WILDLANES_SOAK=1. Its name must hold "Soak", which
/// keeps it out of `make test` and in `make soak`.
#define WL_ONLY_WHEN_SOAKING() \
    if (!std::getenv("WILDLANES_SOAK")) GTEST_SKIP() << "set WILDLANES_SOAK=1 to run it"
