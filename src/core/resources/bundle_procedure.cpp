/*
 * Brings the local bundles in line with the server's manifest and hands their contents to the
 * resource manager. The manifest is split by the cached index into bundles to download and bundles
 * to open as they are; the tables are read once all are open. The state is a reference into the
 * manager, so it outlives a run and the listener can change it. A failing step sets a flag that
 * ends the run.
 */
#include "core/resources/bundle_procedure.h"

#include "base/url.h"
#include "core/common/com_type.h"
#include "core/common/settings.h"
#include "engine/http/http.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/world/log.h"

namespace wl {

using enum EBundleState;

BundleProcedure::BundleProcedure(ResourceManager& manager, Ref<Slider> sliGauge, Ref<Label> txtProgValue)
    : m_Manager(manager),
      m_eState(manager.m_eBundleState),
      m_sliGauge(sliGauge),
      m_txtProgValue(txtProgValue) {
    const std::string& base = manager.m_strBundleURL;
    // No slash is added after the base: "X/" becomes "X/Android/", so the base must bring its own.
    m_strPlatformURL = fmt::format("{}{}/", base.empty() ? Settings::Current().contentUrl + "QEL/211/" : base,
                                   BundleCache::kPlatform);
}

Routine BundleProcedure::Run() {
    Log::Info(" Bundle State : {} / Loading Compleate : {}", static_cast<int>(m_eState),
              static_cast<int>(LOADING_COMPLETE));
    // Remembered up front, since the steps below overwrite the shared state. A run after a
    // completed one skips all the work and only reports completion.
    const bool bLoadedBefore = m_eState == LOADING_COMPLETE;
    if (!bLoadedBefore) {
        co_await FetchManifest();
        if (!m_bFailed && !m_listDownload.empty()) co_await DownloadChanged();
        if (!m_bFailed) co_await OpenDownloaded();
        if (!m_bFailed) co_await OpenCurrent();
        if (m_bFailed) co_return;
    }

    co_await EndOfFrame();
    if (!bLoadedBefore) LoadTables();
    if (m_bFailed) co_return;
    Show(1, "Complete");
    Report(LOADING_COMPLETE);
}

Routine BundleProcedure::FetchManifest() {
    // The manifest is named like its folder: base "X/" leads to "X/Android/Android".
    const HttpRequest request(m_strPlatformURL + BundleCache::kPlatform);
    co_await request.Finish();

    const auto manifest = request.Failed() ? std::nullopt : ManifestFromBytes(request.Body());
    if (!manifest) co_return Fail();
    m_Manifest = *manifest;
    for (const ManifestEntry& entry : m_Manifest) {
        if (!BundleCache::IsValidName(entry.name)) {
            Log::Error("The manifest holds a bundle name that is not allowed");
            co_return Fail();
        }
        // The hash goes into the index as it stands, where a stray "|" or "^" would make entries up.
        if (!BundleCache::IsValidHash(entry.hash)) {
            Log::Error("The manifest holds a hash that is not allowed");
            co_return Fail();
        }
        (m_Cache.IsCurrent(entry) ? m_listLoad : m_listDownload).push_back(entry);
    }
}

Routine BundleProcedure::DownloadChanged() {
    const int nTotal = static_cast<int>(m_listDownload.size());
    Report(DOWNLOAD, nTotal);
    // The listener can hold the download back, say to ask the player first.
    while (m_eState != DOWNLOAD) co_await Seconds(0.5f);

    for (int i = 0; i < nTotal; ++i) {
        // Reset for each bundle, because `DownloadBundle` changes the state only on success.
        // Otherwise the previous bundle's success would hide a failure of this one.
        m_eState = DOWNLOAD;
        Routine download = DownloadBundle(i + 1, nTotal, m_listDownload[i].name);
        co_await download;
        if (m_eState != DOWNLOAD_COMPLETE) {
            Log::Error("Bundle Download Error{}", m_listDownload[i].name);
            co_return Fail();
        }
    }
    // Written only after every download has succeeded, so a broken series leaves the old index in
    // place. It lists the whole manifest, including bundles that were already current.
    m_Cache.WriteIndex(m_Manifest);
}

// The name is taken by value, so the coroutine holds its own copy while it is suspended.
Routine BundleProcedure::DownloadBundle(int nCurrent, int nTotal, std::string strBundleName) {
    const HttpRequest request(HttpDef{.url = m_strPlatformURL + EncodeUrlSegment(strBundleName),
                                      .saveTo = m_Cache.PathOf(strBundleName)});
    const std::string text = fmt::format("추가 파일을 다운로드 합니다. ({0}/{1})", nCurrent, nTotal);
    for (bool bDone = false; !bDone;) {
        // Read before the progress is shown, so the finished request still gets one last update
        // and one frame.
        bDone = request.IsDone();
        Show(request.Progress(), text);
        co_await NextFrame();
    }
    const auto nReceived = request.BytesReceived();
    // An empty or cut-off body does not count: 0 of 0 bytes fails as surely as 90 of 100.
    if (!request.Failed() && nReceived > 0 && nReceived == request.BytesAnnounced()) {
        m_eState = DOWNLOAD_COMPLETE;
    }
}

Routine BundleProcedure::OpenDownloaded() {
    for (const ManifestEntry& entry : m_listDownload) {
        co_await LoadingBundle(entry);
        if (m_eState == LOADING_ERROR) {
            // `DownloadChanged` has already listed this bundle as current, so the index must go or
            // the next run would not fetch it again.
            m_Cache.DeleteIndex();
            co_return Fail();
        }
    }
}

Routine BundleProcedure::LoadingBundle(const ManifestEntry& entry) {
    co_await NextFrame();
    m_eState = LOADING;
    Show(0, "0%");
    // `Open` runs without a pause, so the "0%" needs this frame to be seen.
    co_await NextFrame();

    auto bundle = m_Cache.Open(entry);
    Show(1, "Complete");
    if (!bundle) {
        m_eState = LOADING_ERROR;
    } else if (BundleCache::IsImageTarget(entry.name)) {
        BundleCache::UnpackImageTargets(*bundle);
    } else {
        // An entry already held under this name is kept, which is why `LoadTables` erases the
        // table bundle after a failed read.
        m_Manager.m_dicTextAssetBundle.try_emplace(entry.name, std::move(*bundle));
    }
}

Routine BundleProcedure::OpenCurrent() {
    for (std::size_t i = 0; i < m_listLoad.size(); ++i) {
        auto bundle = m_Cache.Open(m_listLoad[i]);
        Show(1, fmt::format("{0}({1}/{2})", "Loading.", i + 1, m_listLoad.size()));
        // The index called this bundle current, yet its file can be gone or changed; without the
        // index the next run downloads it anew.
        if (!bundle) {
            m_Cache.DeleteIndex();
            m_bFailed = true;
            co_return Report(DOWNLOAD_ERROR);
        }
        m_Manager.m_dicTextAssetBundle.try_emplace(m_listLoad[i].name, std::move(*bundle));
        co_await EndOfFrame();
    }
}

void BundleProcedure::LoadTables() {
    m_eState = LOADING_COMPLETE;
    Log::Info("LoadingComplete");
    if (m_Manager.LoadTableData()) return;

    // Keep nothing of the damaged bundle, so that the next run takes a mended one.
    m_Manager.m_dicTextAssetBundle.erase(ComType::ASSET_BUNDLE_TABLE);
    m_Cache.DeleteIndex();
    Fail();
}

void BundleProcedure::Show(float fProgress, std::string_view text) const {
    if (m_sliGauge) m_sliGauge->SetValue(fProgress);
    if (m_txtProgValue) m_txtProgValue->SetText(text);
}

void BundleProcedure::Report(EBundleState eState, int nCount) {
    // The state is set before the listener is called, so the listener can overwrite it.
    // `DownloadChanged` depends on this order when it waits for the state to return to `DOWNLOAD`.
    m_eState = eState;
    m_Manager.m_OnCallbackAssetBundle(static_cast<int>(eState), nCount);
}

void BundleProcedure::Fail() {
    m_bFailed = true;
    Report(DOWNLOAD_ERROR);
    Log::Error("Download Error..");
}

}  // namespace wl
