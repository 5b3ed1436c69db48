#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/bundle.h"
#include "core/framework/base_singleton.h"
#include "core/ui/ui_ids.h"
#include "engine/world/callback.h"
#include "engine/world/templates.h"

namespace TORVA::TBL {
struct TableInfo;
}

namespace wl {

class AudioClip;
class Label;
class Slider;
class Texture;

enum class EResourceLoadType { Model, Effect, Prefabs };

enum class EBundleState {
    NONE,
    READY,
    DOWNLOAD,
    DOWNLOAD_COMPLETE,
    LOADING,
    LOADING_COMPLETE,
    DOWNLOAD_ERROR,
    LOADING_ERROR,
};

/// Makes objects from built-in templates by name, and keeps the downloaded bundles.
/// Templates are cached by their bare name, so those of different folders need different names.
class ResourceManager : public BaseSingleton<ResourceManager> {
public:
    /// An entry of the list that `LoadTableData` works through.
    using TableInfo = TORVA::TBL::TableInfo;

    void Clear() override;

    /// Empty when there is no such template.
    Ref<Object> CreateObject(EResourceLoadType eType, std::string_view strPrefName, const Vec3& vPos,
                             const Quat& qRot = {});
    void PreloadObject(EResourceLoadType eType, std::string_view strPrefName);

    // Null, with an error in the log, when missing.
    const Template* LoadPrefabUIDialog(EUIDialog eDialog);
    const Template* LoadPrefabUIComponent(EUIComponent eComponent);
    const Template* LoadPrefabUIHUD(EUIHUD eHUD);
    std::shared_ptr<Texture> LoadImage(const std::string& strTextureName);

    // Null when missing.
    const AudioClip* LoadAudioClip(std::string_view strClip);
    const std::string* LoadTextAsset(std::string_view strAssetName) const;

    /// The part of the name before its first ".".
    static std::string RemoveExt(std::string_view filename);

    /// Brings the local bundles up to date, opens them and loads the tables, showing the progress.
    /// Calls back with (`DOWNLOAD`, number of files) when downloads begin, and at the end with
    /// (`LOADING_COMPLETE`, 0) or (`DOWNLOAD_ERROR`, 0).
    void StartLoadBundles(Ref<Slider> sliGauge, Ref<Label> txtProgValue, Callback<int, int> OnCallback);
    void ChangeBundleState(EBundleState eState) { m_eBundleState = eState; }
    bool LoadingComplete() const { return m_eBundleState == EBundleState::LOADING_COMPLETE; }

    /// Reads the tables out of the table bundle. False, with an error in the log, when one is damaged.
    bool LoadTableData();

    /// Where the bundles are, ending in "/"; empty for the usual place on the content server.
    std::string m_strBundleURL;

private:
    friend class BundleProcedure;

    const Template* FindTemplate(std::string_view folder, std::string_view name);
    const Template* LoadPrefabUI(std::string_view folder, const std::string& name);
    Routine CoAssetBundleProc(Ref<Slider> sliGauge, Ref<Label> txtProgValue);

    std::map<std::string, const Template*, std::less<>> m_dicCachedPrefabs;
    std::map<std::string, std::shared_ptr<Texture>> m_dicCachedTexture;
    std::map<std::string, Bundle> m_dicTextAssetBundle;
    Callback<int, int> m_OnCallbackAssetBundle;
    EBundleState m_eBundleState = EBundleState::NONE;
};

}  // namespace wl
