#pragma once

#include <string>

#include "core/resources/bundle_cache.h"
#include "core/resources/resource_manager.h"

namespace wl {

/// One run of `ResourceManager::StartLoadBundles`: fetch the manifest, download what changed, open
/// everything, read the tables.
class BundleProcedure {
public:
    BundleProcedure(ResourceManager& manager, Ref<Slider> sliGauge, Ref<Label> txtProgValue);

    Routine Run();

private:
    // The steps, in order; none runs after one has failed.
    Routine FetchManifest();
    Routine DownloadChanged();
    Routine OpenDownloaded();
    Routine OpenCurrent();
    void LoadTables();

    Routine DownloadBundle(int nCurrent, int nTotal, std::string strBundleName);
    Routine LoadingBundle(const ManifestEntry& entry);

    void Show(float fProgress, std::string_view text) const;
    void Report(EBundleState eState, int nCount = 0);
    void Fail();

    ResourceManager& m_Manager;
    EBundleState& m_eState;
    Ref<Slider> m_sliGauge;
    Ref<Label> m_txtProgValue;
    std::string m_strPlatformURL;
    BundleCache m_Cache;
    Manifest m_Manifest;
    Manifest m_listDownload;
    Manifest m_listLoad;
    bool m_bFailed = false;
};

}  // namespace wl
