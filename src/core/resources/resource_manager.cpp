/*
 * Finds templates, images, sounds and table data by name and caches what is costly to look up.
 * Templates and images are looked up on first use and kept until the caches are cleared. Table
 * data comes from a bundle that a separate loading routine must have opened first. That routine
 * runs as a coroutine on this manager and writes its state and bundles here.
 */
#include "core/resources/resource_manager.h"

#include "base/enum_names.h"
#include "base/files.h"
#include "core/common/com_type.h"
#include "core/resources/bundle_procedure.h"
#include "core/tables/catalogue.h"
#include "engine/audio/audio.h"
#include "engine/render/texture.h"
#include "engine/world/log.h"

namespace wl {
namespace {

constexpr const char* kBundleRoutine = "CoAssetBundleProc";

const char* FolderOf(EResourceLoadType eType) {
    // The type's numeric value is the index, so this order must match the enumerators, and a new
    // type needs an entry here.
    constexpr const char* kFolders[] = {ComType::MODEL_PATH, ComType::EFFECT_PATH, ComType::PREFABS_PATH};
    return kFolders[static_cast<int>(eType)];
}

// The tables write "0" where a row has no template.
bool NamesNothing(std::string_view name) { return name.empty() || name == "0"; }

}  // namespace

// The opened bundles go as well, so `LoadTextAsset` finds nothing until they are opened again.
void ResourceManager::Clear() {
    m_dicCachedPrefabs.clear();
    m_dicCachedTexture.clear();
    m_dicTextAssetBundle.clear();
}

// The cache key is the bare name without its folder, so names must be unique across all folders. A
// miss is not stored, and the next request searches again.
const Template* ResourceManager::FindTemplate(std::string_view folder, std::string_view name) {
    const auto cached = m_dicCachedPrefabs.find(name);
    if (cached != m_dicCachedPrefabs.end()) return cached->second;
    const Template* source = Templates::Find(fmt::format("{}{}", folder, name));
    if (source) m_dicCachedPrefabs.emplace(name, source);
    return source;
}

// Returns null both for a name that stands for nothing and for a template that is not found; only
// the first case is logged here.
Ref<Object> ResourceManager::CreateObject(EResourceLoadType eType, std::string_view strPrefName,
                                          const Vec3& vPos, const Quat& qRot) {
    if (NamesNothing(strPrefName)) {
        Log::Error("Object create Error. Path:{}", strPrefName);
        return nullptr;
    }
    const Template* source = FindTemplate(FolderOf(eType), strPrefName);
    return source ? &Instantiate(*source, {.position = vPos, .rotation = qRot}) : nullptr;
}

// Looks the template up only to fill the cache, so that a later `CreateObject` finds it there.
// Empty and "0" names are passed over silently.
void ResourceManager::PreloadObject(EResourceLoadType eType, std::string_view strPrefName) {
    if (!NamesNothing(strPrefName)) FindTemplate(FolderOf(eType), strPrefName);
}

const Template* ResourceManager::LoadPrefabUI(std::string_view folder, const std::string& name) {
    const Template* source = FindTemplate(fmt::format("{}/", folder), name);
    if (!source) Log::Error("Resource Load Error. Path:{}/{}", folder, name);
    return source;
}

const Template* ResourceManager::LoadPrefabUIDialog(EUIDialog eDialog) {
    return LoadPrefabUI(ComType::UI_PATH_DIALOG, EnumName(eDialog));
}

const Template* ResourceManager::LoadPrefabUIComponent(EUIComponent eComponent) {
    return LoadPrefabUI(ComType::UI_PATH_COMPONENT, EnumName(eComponent));
}

const Template* ResourceManager::LoadPrefabUIHUD(EUIHUD eHUD) {
    return LoadPrefabUI(ComType::UI_PATH_HUD, EnumName(eHUD));
}

std::shared_ptr<Texture> ResourceManager::LoadImage(const std::string& strTextureName) {
    if (strTextureName.empty()) {
        Log::Error("Resource Load Error. Name:");
        return nullptr;
    }
    // The entry is made before the file is read, and stays null if that fails. Later calls then
    // log the error again but do not touch the file until `Clear` empties the cache.
    const auto [entry, bFirstTime] = m_dicCachedTexture.try_emplace(strTextureName);
    if (bFirstTime) {
        const auto bytes = ReadFile(AssetFolder() / "Image" / (strTextureName + ".png"));
        if (bytes) entry->second = Texture::Decode(*bytes);
    }
    if (!entry->second) Log::Error("Resoure Load Error. Type:Texture Name:{}", strTextureName);
    return entry->second;
}

const AudioClip* ResourceManager::LoadAudioClip(std::string_view strClip) {
    return Audio::FindClip(fmt::format("sound/{}", strClip));
}

// Searches only the table bundle, and returns null while that bundle is not open.
const std::string* ResourceManager::LoadTextAsset(std::string_view strAssetName) const {
    const auto bundle = m_dicTextAssetBundle.find(ComType::ASSET_BUNDLE_TABLE);
    return bundle == m_dicTextAssetBundle.end() ? nullptr : bundle->second.FindAsset(strAssetName);
}

std::string ResourceManager::RemoveExt(std::string_view filename) {
    // Cuts at the first dot, so "a.b.png" becomes "a"; a name without a dot is returned whole.
    return std::string(filename.substr(0, filename.find('.')));
}

bool ResourceManager::LoadTableData() {
    // The reader asks for each table by name and receives a copy of its bytes, or nothing when the
    // asset is absent. An empty result from the call means success.
    const auto error = TORVA::TBL::LoadTables([this](const std::string& name) {
        const std::string* bytes = LoadTextAsset(name);
        return bytes ? std::optional(*bytes) : std::nullopt;
    });
    if (error) Log::Error("The tables cannot be read: {}", *error);
    return !error;
}

void ResourceManager::StartLoadBundles(Ref<Slider> sliGauge, Ref<Label> txtProgValue,
                                       Callback<int, int> OnCallback) {
    // The listener is stored before the routine starts, because the procedure reports through this
    // member.
    m_OnCallbackAssetBundle = std::move(OnCallback);
    StopRoutine(kBundleRoutine);  // Two runs would write the same files.
    StartRoutine(kBundleRoutine, CoAssetBundleProc(sliGauge, txtProgValue));
}

Routine ResourceManager::CoAssetBundleProc(Ref<Slider> sliGauge, Ref<Label> txtProgValue) {
    // The procedure lives in this coroutine's frame, so its fields last while `Run` is suspended.
    // Each run gets a new one with empty lists and a cleared failure flag; only the manager's
    // state and opened bundles carry over.
    BundleProcedure procedure(*this, sliGauge, txtProgValue);
    co_await procedure.Run();
}

}  // namespace wl
