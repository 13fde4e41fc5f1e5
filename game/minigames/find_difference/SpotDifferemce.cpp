/*
 * Draws one page and up to three of its items, hides those in the right picture and counts taps on
 * them until all are found. onStart runs the whole setup: ActiveOnePage picks the page, then
 * HideItemToCreateDifferance fills generateDifferance. From then on CorrectDifferacneClicked
 * drives the game, checking each index against that list and against found_. The last find hands
 * over to the frame, which also serves the remaining operations.
 */
#include "game/minigames/find_difference/SpotDifferemce.h"

#include <algorithm>

#include "game/shell/AudioManager.h"
#include "game/shell/SoundManager.h"
#include "platform/core/Runtime.h"
#include "platform/render/Button.h"

namespace game {

using platform::Button;
using platform::Image;
using platform::SceneObject;

// Each nested record describes its own members, since the component registers only the outer pages
// list.
void MissingItemDetail::describe(platform::FieldList& f) {
    f.add("id", &MissingItemDetail::id);
    f.add("l_Item", &MissingItemDetail::l_Item);
    f.add("r_Item", &MissingItemDetail::r_Item);
}

void BookPage::describe(platform::FieldList& f) {
    f.add("id", &BookPage::id);
    f.add("hideAbleItems", &BookPage::hideAbleItems);
}

namespace {

void setButton(Image* img, bool on) {
    if (!img) return;
    if (auto* b = img->object().getComponent<Button>()) b->setEnabled(on);
}

void showMarker(Image* img) {
    if (!img) return;
    if (SceneObject* marker = img->object().child(0)) marker->setActive(true);
}

// The page root: the parent of the picture that holds the page's first left image.
SceneObject* pageRoot(const BookPage& page) {
    // A page with no items, or with an empty first left image, yields no root, so it is neither
    // hidden nor shown.
    if (page.hideAbleItems.empty()) return nullptr;
    const Image* img = page.hideAbleItems.front().l_Item.get();
    SceneObject* picture = img ? img->object().parent() : nullptr;
    return picture ? picture->parent() : nullptr;
}

}  // namespace

void SpotDifferemce::onStart() {
    ActiveOnePage();
}

void SpotDifferemce::ActiveOnePage() {
    // Only the first three pages take part: five pages give 3, while two give 2 and an error, and
    // the draw is then between 0 and 1.
    const int available = std::min(int(pages.size()), kPages);
    if (available < kPages)
        runtime().log().error("FindDiference: " + std::to_string(pages.size()) +
                              " pages set, the game draws from " + std::to_string(kPages));
    if (available == 0) return;
    activePage = runtime().random().range(0, available);
    // Hides every candidate before the drawn one is shown, so it does not matter which of them was
    // active at the start.
    for (int i = 0; i < available; ++i)
        if (SceneObject* root = pageRoot(pages[std::size_t(i)])) root->setActive(false);
    if (SceneObject* root = pageRoot(pages[std::size_t(activePage)])) root->setActive(true);
    HideItemToCreateDifferance();
}

void SpotDifferemce::HideItemToCreateDifferance() {
    const int n = int(pages[std::size_t(activePage)].hideAbleItems.size());
    // A page short of items would leave the redraw below looking for an index that does not
    // exist: hide what there is, and finding those wins.
    const int wanted = std::min(n, kDifferences);
    if (wanted < kDifferences)
        runtime().log().error("FindDiference: page " + std::to_string(activePage) + " has " +
                              std::to_string(n) + " items, " + std::to_string(kDifferences) +
                              " are needed");
    if (wanted == 0) return;
    generateDifferance.push_back(runtime().random().range(0, n));
    // An unused index remains because wanted is at most n. With n = 5 and 4 drawn first, a second
    // 4 is rejected and a 1 is taken.
    while (int(generateDifferance.size()) < wanted) {
        do {
            random4 = runtime().random().range(0, n);
        } while (std::find(generateDifferance.begin(), generateDifferance.end(), random4) !=
                 generateDifferance.end());
        generateDifferance.push_back(random4);
    }
    for (int ind : generateDifferance) {
        const MissingItemDetail* it = item(ind);
        if (!it) continue;
        // Only the right copy turns invisible; the left one stays as the picture to compare with,
        // and both take taps.
        if (Image* right = it->r_Item.get()) right->color = platform::Color{1, 1, 1, 0};
        for (Image* img : {it->r_Item.get(), it->l_Item.get()}) {
            setButton(img, true);
            if (img) img->raycastTarget = true;
        }
    }
}

// The pointer leads into pages, so it holds only while that vector and the page's item list are
// not resized.
const MissingItemDetail* SpotDifferemce::item(int ind) const {
    if (activePage < 0 || activePage >= int(pages.size())) return nullptr;
    const auto& items = pages[std::size_t(activePage)].hideAbleItems;
    if (ind < 0 || ind >= int(items.size())) return nullptr;
    return &items[std::size_t(ind)];
}

void SpotDifferemce::CorrectDifferacneClicked(int ind) {
    const MissingItemDetail* it = item(ind);
    // Only a hidden item not yet found counts: a stray call must not win the game early.
    const bool hidden = std::find(generateDifferance.begin(), generateDifferance.end(), ind) !=
                        generateDifferance.end();
    if (!it || !hidden || std::find(found_.begin(), found_.end(), ind) != found_.end()) return;
    found_.push_back(ind);
    ++correct_diff_count;
    for (Image* img : {it->l_Item.get(), it->r_Item.get()}) {
        setButton(img, false);
        showMarker(img);
    }
    // The cheer plays whatever the effects toggle says.
    if (SoundManager* sounds = SoundManager::instance.get())
        if (const platform::AudioClip* cheer = sounds->randomCheer()) sounds->PlayEffect(cheer);
    // Compares with the items really hidden, not with kDifferences: a page with two items is won
    // on the second find.
    if (correct_diff_count == int(generateDifferance.size()))
        frame.win(*this, next.get(), winParticles);
}

void SpotDifferemce::LoadMain() {
    frame.leave();
}

// Leaves the same way as LoadMain; both names are registered as operations.
void SpotDifferemce::NextBtnClicked() {
    frame.leave();
}

void SpotDifferemce::Retry() {
    frame.retry();
}

void SpotDifferemce::ShowAd() {
    frame.showAd();
}

void SpotDifferemce::PlayWinParticles() {
    frame.playWinParticles(*this, winParticles);
}

void SpotDifferemce::GamePlaySettings() {
    frame.restoreHost();
}

}  // namespace game
