#pragma once

/// The look of every page: include this, and build a template from the functions in `Theme`.
///
/// Each adds a named child to `parent`, fills a `Box` with it and returns what a page wires to its fields.
/// What is added later is drawn on top. The sprites are in content/sprites; the scene "Gallery" shows them.
///
///     auto& page = root.Add<Greeting>();
///     Object& body = Theme::AddPopup(root, {.size = {900, 600}, .key = 12, .onClose = {&page,
///     &Greeting::Close}}).body; page.m_Message = Theme::AddText(body, "m_Message", {{0, 40}, {760, 200}});
///     Theme::AddButton(body, "OnClickOk", {{0, -180}, {340, 110}}, {&page, &Greeting::OnClickOk}, {.key =
///     62});

#include "content/ui/theme/buttons.h"
#include "content/ui/theme/card_face.h"
#include "content/ui/theme/controls.h"
#include "content/ui/theme/panels.h"
#include "content/ui/theme/style.h"
#include "content/ui/theme/text.h"
#include "engine/ui/screen_layout.h"
#include "engine/ui/tween.h"
