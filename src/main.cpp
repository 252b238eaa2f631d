/*
 * Starts the game on the desktop: it reads the publisher's settings and the riddles from the data
 * folder, sets up the platform with the assets, and runs the app on its services. An exception
 * derived from std::exception ends the program with a logged message and a failure code.
 */
#include "catalogue/catalogue.h"
#include "game/fonts.h"
#include "game/pictures.h"
#include "game/sounds.h"
#include "platform/desktop/desktop.h"
#include "platform/services/data_file.h"
#include "platform/services/publisher.h"
#include "shell/app.h"

#include <cstdlib>

namespace velquist {
namespace {

desktop::Assets assets_in(const std::filesystem::path& folder) {
    return {.folder = folder,
            .pictures = pictures::all,
            .fonts = all_fonts,
            .fallback_font = &fnt_font1,
            .effects = sounds::effects,
            .music = sounds::snd_bkg,
            .dialog_style = {art("dialog_panel"), art("ok"), art("cancel"), &fnt_prociono, colours::brown}};
}

void play_on_desktop(const std::filesystem::path& data) {
    const Publisher publisher = load_data_file(data / "publisher.ini", Publisher::parse);
    const Catalogue catalogue = load_data_file(data / "riddles.tsv", Catalogue::parse);
    // Needs the server from the publisher's settings, so those are loaded first. Locals are
    // destroyed in reverse, so the app goes before everything it was built from.
    desktop::Desktop desktop(assets_in(data), publisher.server, saved_files);
    const Services services = desktop.services();
    App app(services, publisher, catalogue);
    app.launch();
    desktop.run(app);
}

} // namespace
} // namespace velquist

int main() try {
    velquist::play_on_desktop(velquist::desktop::data_folder());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // The desktop has already been destroyed by the time this runs, so the message goes through a
    // log of its own.
    velquist::desktop::ConsoleLog().error(error.what());
    return EXIT_FAILURE;
}
