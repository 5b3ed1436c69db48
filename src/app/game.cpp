/*
 * Puts settings, texts and content in place and then loads the first scene. StartGame runs
 * InstallGame before it looks the scene up, and loads the built tables, where the scene needs
 * them, before the scene itself.
 */
#include "app/game.h"

#include <stdexcept>

#include "app/settings_file.h"
#include "content/content.h"
#include "core/common/com_util.h"
#include "core/framework/scene_base.h"
#include "core/tables/catalogue.h"
#include "engine/render/screen.h"
#include "engine/room/room.h"
#include "engine/services/push_service.h"
#include "engine/ui/ui.h"
#include "engine/world/world.h"

namespace wl {

void InstallGame(const Settings& settings) {
    Settings::Current() = settings;
    // Both addresses are parsed before either is set, so a malformed one throws without leaving
    // only the room address changed.
    const Endpoint rooms = ParseEndpoint(settings.roomServer);
    const Endpoint push = ParseEndpoint(settings.pushServer);
    Room::SetAddress(rooms.host, rooms.port);
    PushService::SetAddress(push.host, push.port);

    Ui::SetTextSource(
        {.text = [](int key) { return ComUtil::GetString(key); }, .language = ComUtil::GetLanguage});
    RegisterContent();
}

void StartGame(const Options& options) {
    Screen::SetSize(options.width, options.height);
    InstallGame(options.settings);
    if (!Scenes::Exists(options.scene)) throw std::runtime_error("There is no scene named " + options.scene);
    // A run that starts past the download takes the tables that were built with the program.
    if (options.scene != EnumName(ESceneType::Intro) && options.scene != EnumName(ESceneType::Loding)) {
        TORVA::TBL::LoadBuiltTables();
    }
    Engine::Current().LoadSceneNow(options.scene);
}

}  // namespace wl
