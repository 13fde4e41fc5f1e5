// The game's entry point: the platform's app frame with the game's kinds and scenes.
#include "game/EnglishTexts.h"
#include "game/GameKinds.h"
#include "game/GameStart.h"
#include "platform/app/App.h"

// Fills one GameSetup with scene names, settings and game functions, then hands it to runApp,
// whose result becomes the exit code.
int main(int argc, char** argv) {
    platform::GameSetup setup;
    setup.title = "Little Hospital";
    setup.firstScene = "0.LoadingScene";
    setup.fallbackScene = "1.MainMenu";
    setup.registerKinds = game::registerGameKinds;
    setup.onStart = game::startGame;
    setup.setAdAudience = game::setAdAudience;
    setup.allowedLinks = game::configuredLinks;
    setup.nonNegativeSettings = {"Coins"};
    setup.demoArrived = game::demoArrived;
    // Called right here, while the game functions above are handed over uncalled.
    setup.englishTexts = game::englishTexts();
    // Not in number order: 4.Nursery stands before 3.Laboratory, so sorting the names would change
    // the list.
    setup.demoScenes = {"0.LoadingScene", "1.MainMenu",  "2.MainScene", "4.Nursery",
                        "3.Laboratory",   "5.TestScene", "6.WardScene"};
    return platform::runApp(argc, argv, setup);
}
