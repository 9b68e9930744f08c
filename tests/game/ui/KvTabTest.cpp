/*
 * Checks the tab components, which take a face number and show, restyle, move or scale things to
 * match it. Most tests build a tab with MakeTab on an inactive holder, fill in its fields,
 * activate the holder and then call TabSelect. Animated variants are stepped with Frames and
 * sampled both during the glide and after it. The remaining tests cover a group that forwards one
 * number to several tabs, and access to fields and methods by their registered names.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ui/KvTab.h"
#include "game/ui/WidgetTypes.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UITypes.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class KvTabTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The last test looks up a tab type, its fields and its method by name, which works only
        // once the types are in the registry.
        engine::ui::RegisterUITypes();
        RegisterWidgetTypes();
    }
    void TearDown() override {
        // The sprite registry is one shared default instance, so a sprite added by one test would
        // otherwise still be there for the next.
        engine::ui::Sprites::Default().Clear();
        EngineTest::TearDown();
    }
    // A tab component of type T on an inactive holder (so the test can fill it before creation),
    // with `n` child objects as faces.
    template <class T>
    T* MakeTab(int n, std::vector<GameObject*>& faces) {
        // Each call replaces holder, so a test that builds two tabs has to keep the first holder
        // itself, as the group test does. The faces are spaced 100 units apart along x, and the
        // positions expected by the marker tests follow from that. The list passed in is appended
        // to, not cleared.
        holder = GameObject::Create("tab");
        holder->SetActive(false);
        auto* tab = holder->AddComponent<T>();
        for (int i = 0; i < n; ++i) {
            GameObject* face = GameObject::Create("face" + std::to_string(i));
            face->transform()->SetParent(holder->transform(), false);
            face->transform()->SetLocalPosition(Vec3(100.f * static_cast<float>(i), 0, 0));
            faces.push_back(face);
        }
        return tab;
    }
    // Reads each face's own active flag, so the result does not depend on whether the holder is
    // active.
    static std::vector<bool> Shown(const std::vector<GameObject*>& faces) {
        std::vector<bool> out;
        for (auto* f : faces) out.push_back(f->ActiveSelf());
        return out;
    }
    GameObject* holder = nullptr;
};

TEST_F(KvTabTest, SelectShowsOnlyTheChosenFaceAndNumbersOutsideShowNone) {
    struct Case {
        int num;
        std::vector<bool> shown;
        int objectIndex;  // -1: none
    };
    const Case cases[] = {
        {1, {false, true, false}, 1},   {0, {true, false, false}, 0}, {2, {false, false, true}, 2},
        {-1, {false, false, false}, -1}, {3, {false, false, false}, -1}, {7, {false, false, false}, -1},
    };
    std::vector<GameObject*> faces;
    auto* tab = MakeTab<KvTabSelect>(3, faces);
    for (auto* f : faces) tab->tabs.emplace_back(f);
    holder->SetActive(true);
    // All cases run on the same tab, so each one also checks the switch away from the previous
    // choice. A number outside the range is still reported by GetCurrentTab as it was given; only
    // the current object becomes null.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.num);
        tab->TabSelect(c.num);
        EXPECT_EQ(Shown(faces), c.shown);
        EXPECT_EQ(tab->GetCurrentTab(), c.num);
        EXPECT_EQ(tab->GetCurrentTabObject(), c.objectIndex < 0 ? nullptr : faces[c.objectIndex]);
    }
}

TEST_F(KvTabTest, MissingFacesAreSkippedAndAllActiveShowsEveryFace) {
    std::vector<GameObject*> faces;
    auto* tab = MakeTab<KvTabSelect>(2, faces);
    // The null entry keeps its place in the numbering: number 1 is the gap and faces[1] is reached
    // as number 2.
    tab->tabs = {faces[0], nullptr, faces[1]};
    GameObject* gone = GameObject::Create("gone");
    tab->tabs.emplace_back(gone);
    // Destroyed after the tab has stored its reference, so entry 3 refers to an object that no
    // longer exists, unlike entry 1, which was null from the start.
    engine->DestroyImmediate(gone);
    holder->SetActive(true);

    tab->TabSelect(1);
    EXPECT_EQ(Shown(faces), (std::vector<bool>{false, false}));
    EXPECT_EQ(tab->GetCurrentTabObject(), nullptr);
    tab->TabSelect(3);
    EXPECT_EQ(Shown(faces), (std::vector<bool>{false, false}));

    tab->TabAllActive();
    // -2 marks the state with every face shown and differs from the -1 a caller may pass to show
    // none.
    EXPECT_EQ(tab->GetCurrentTab(), -2);
    EXPECT_EQ(Shown(faces), (std::vector<bool>{true, true}));
    EXPECT_EQ(tab->GetCurrentTabObject(), nullptr);
}

TEST_F(KvTabTest, StartTypeDecidesWhenTheFirstFaceIsSelected) {
    struct Case {
        StartType type;
        bool atCreation;  // first face selected when the object first becomes active
        bool onReenable;  // and again after the player switched faces and the screen reopened
    };
    const Case cases[] = {
        {StartType::DontInit, false, false},
        {StartType::InitWithAwake, true, false},
        {StartType::InitWithOnEnable, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        std::vector<GameObject*> faces;
        auto* tab = MakeTab<KvTabSelect>(3, faces);
        for (auto* f : faces) tab->tabs.emplace_back(f);
        tab->startType = c.type;
        tab->firstTabs = 2;
        holder->SetActive(true);
        EXPECT_EQ(tab->tabLength, 3);
        // Without a first selection nothing has touched the faces, so all three are still shown as
        // they were created. With one, only face 2 is shown.
        EXPECT_EQ(Shown(faces), c.atCreation ? (std::vector<bool>{false, false, true})
                                             : (std::vector<bool>{true, true, true}));
        // Moves away from firstTabs before the screen is reopened. Only InitWithOnEnable goes back
        // to 2; the other two types keep the 0 chosen here.
        tab->TabSelect(0);
        holder->SetActive(false);
        holder->SetActive(true);
        EXPECT_EQ(tab->GetCurrentTab(), c.onReenable ? 2 : 0);
    }
}

TEST_F(KvTabTest, ColourAndSpriteTabsRestyleEveryFace) {
    const engine::Color on{1, 0, 0, 1}, off{0.5f, 0.5f, 0.5f, 1};
    std::vector<GameObject*> faces;
    auto* colors = MakeTab<KvTabColorSelect>(3, faces);
    auto* texts = holder->AddComponent<KvTabTextColorSelect>();
    auto* sprites = holder->AddComponent<KvTabImageSelect>();
    for (auto* f : faces) {
        colors->tabs.emplace_back(f->AddComponent<engine::ui::Image>());
        // The colour tab and the sprite tab hold the same Image of each face. They can share it
        // because one writes its colour and the other its sprite.
        sprites->tabs.emplace_back(f->GetComponent<engine::ui::Image>());
        texts->tabs.emplace_back(f->AddComponent<engine::ui::Text>());
    }
    colors->activeColor = texts->activeColor = on;
    colors->deactieColor = texts->deactieColor = off;
    sprites->activeSprite = "btnOn";
    sprites->deactieSprite = "btnOff";
    holder->SetActive(true);

    // Three different numbers show that the tabs on one holder work independently. -1 matches no
    // face, so every image gets the inactive sprite.
    colors->TabSelect(2);
    texts->TabSelect(0);
    sprites->TabSelect(-1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(colors->tabs[i]->color, i == 2 ? on : off);
        EXPECT_EQ(texts->tabs[i]->color, i == 0 ? on : off);
        EXPECT_EQ(sprites->tabs[i]->sprite, "btnOff");
    }
    sprites->TabSelect(1);
    EXPECT_EQ(sprites->tabs[1]->sprite, "btnOn");
}

TEST_F(KvTabTest, AssignTabsShowTheChosenSpriteAndKeepItOutsideTheRange) {
    // The two sprites differ in size, so the size check further down can tell whether
    // makeNativeSize resized the image when the sprite changed.
    engine::ui::Sprites::Default().AddSprite("rankA", "tex/rank", engine::Vec2(64, 32));
    engine::ui::Sprites::Default().AddSprite("rankB", "tex/rank", engine::Vec2(40, 40));
    std::vector<GameObject*> faces;
    // These tabs hold sprite names and write to a single image, so no face objects are needed and
    // MakeTab only supplies the inactive holder.
    auto* assign = MakeTab<KvTabImageAssign>(0, faces);
    auto* spriteTab = holder->AddComponent<KvTabSpriteSelect>();
    GameObject* pic = GameObject::Create("pic");
    pic->transform()->SetParent(holder->transform(), false);
    auto* image = pic->AddComponent<engine::ui::Image>();
    assign->tabs = spriteTab->tabs = {"rankA", "rankB"};
    assign->targetImage = image;
    assign->makeNativeSize = true;
    spriteTab->targetSprite = image;
    holder->SetActive(true);

    assign->TabSelect(0);
    EXPECT_EQ(image->sprite, "rankA");
    const engine::Vec2 sizeA = image->rectTransform()->SizeDelta();
    assign->TabSelect(1);
    EXPECT_EQ(image->sprite, "rankB");
    EXPECT_NE(image->rectTransform()->SizeDelta(), sizeA);
    // No sprite belongs to -1, so the image keeps the last one shown. This differs from the face
    // tabs, which hide everything for such a number.
    assign->TabSelect(-1);
    EXPECT_EQ(image->sprite, "rankB");

    spriteTab->TabSelect(0);
    EXPECT_EQ(image->sprite, "rankA");
    spriteTab->TabSelect(5);
    EXPECT_EQ(image->sprite, "rankA");
}

TEST_F(KvTabTest, AnimatedMarkerGlidesToTheFaceInATenthOfASecondAndHidesOutOfRange) {
    std::vector<GameObject*> faces;
    auto* tab = MakeTab<KvTabPosSelect>(3, faces);
    for (auto* f : faces) tab->tabs.emplace_back(f);
    GameObject* marker = GameObject::Create("marker");
    marker->transform()->SetParent(holder->transform(), false);
    tab->selectObj = marker;
    tab->posOffset = Vec3(0, 10, 0);
    tab->animateSelect = true;
    holder->SetActive(true);

    tab->TabSelect(1);
    // 0.06 s of the 0.1 s glide has passed. The wide band from 5 to 95 only asks that the marker
    // is on its way, so the test does not depend on the easing curve.
    Frames(3, 0.02f);
    const float x = marker->transform()->LocalPosition().x;
    EXPECT_GT(x, 5.f);
    EXPECT_LT(x, 95.f);
    // Six frames make 0.12 s, past the end of the glide, so the marker must be exactly on face 1
    // (100, 0, 0) plus posOffset (0, 10, 0).
    Frames(3, 0.02f);
    EXPECT_EQ(marker->transform()->LocalPosition(), Vec3(100, 10, 0));

    // A new choice mid-glide takes over from where the marker is.
    tab->TabSelect(2);
    // 0.04 s into the glide towards 200 the target changes to face 0. Ending exactly at x = 0
    // shows that the earlier glide no longer moves the marker.
    Frames(2, 0.02f);
    tab->TabSelect(0);
    Frames(6, 0.02f);
    EXPECT_EQ(marker->transform()->LocalPosition(), Vec3(0, 10, 0));

    tab->TabSelect(5);
    EXPECT_FALSE(marker->ActiveSelf());
    // A valid number after one out of range has to show the marker again as well as place it.
    tab->TabSelect(2);
    EXPECT_TRUE(marker->ActiveSelf());
}

TEST_F(KvTabTest, MarkerInWorldCoordinatesIgnoresItsOwnParent) {
    std::vector<GameObject*> faces;
    auto* tab = MakeTab<KvTabPosSelect>(2, faces);
    for (auto* f : faces) tab->tabs.emplace_back(f);
    // The holder's offset puts face 1 at 1000 + 100 in the world. Copying the face's local
    // position instead would leave the marker at (100, 500, 0), because its parent is raised by
    // 500.
    holder->transform()->SetPosition(Vec3(1000, 0, 0));
    GameObject* markerParent = GameObject::Create("bar");
    markerParent->transform()->SetPosition(Vec3(0, 500, 0));
    GameObject* marker = GameObject::Create("marker");
    marker->transform()->SetParent(markerParent->transform(), false);
    tab->selectObj = marker;
    tab->isWorldCood = true;
    holder->SetActive(true);

    tab->TabSelect(1);
    EXPECT_EQ(marker->transform()->Position(), Vec3(1100, 0, 0));
}

TEST_F(KvTabTest, AnimatedScaleTabGlidesAndSettlesOnBothScales) {
    std::vector<GameObject*> faces;
    auto* tab = MakeTab<KvTabScaleSelect>(2, faces);
    for (auto* f : faces) tab->tabs.emplace_back(f);
    tab->activateScle = Vec3(1.2f);
    tab->deactivateScale = Vec3(0.8f);
    holder->SetActive(true);

    // animateSelect is not switched on yet, so both scales are in place without running a frame.
    tab->TabSelect(0);
    EXPECT_EQ(faces[0]->transform()->LocalScale(), Vec3(1.2f));
    EXPECT_EQ(faces[1]->transform()->LocalScale(), Vec3(0.8f));

    tab->animateSelect = true;
    tab->TabSelect(1);
    // 0.04 s in, the chosen face must lie strictly between the two scales. The five frames after
    // that bring the total to 0.14 s, by when both faces have settled, the one growing and the one
    // shrinking.
    Frames(2, 0.02f);
    const float mid = faces[1]->transform()->LocalScale().x;
    EXPECT_GT(mid, 0.8f);
    EXPECT_LT(mid, 1.2f);
    Frames(5, 0.02f);
    EXPECT_EQ(faces[0]->transform()->LocalScale(), Vec3(0.8f));
    EXPECT_EQ(faces[1]->transform()->LocalScale(), Vec3(1.2f));
}

TEST_F(KvTabTest, GroupSelectsTheSameFaceOnEveryTab) {
    std::vector<GameObject*> facesA, facesB;
    auto* a = MakeTab<KvTabSelect>(3, facesA);
    // Kept because the next MakeTab call replaces holder with the second tab's object.
    GameObject* holderA = holder;
    auto* b = MakeTab<KvTabSelect>(3, facesB);
    for (auto* f : facesA) a->tabs.emplace_back(f);
    for (auto* f : facesB) b->tabs.emplace_back(f);
    holderA->SetActive(true);
    holder->SetActive(true);
    GameObject* groupObj = GameObject::Create("group");
    groupObj->SetActive(false);
    auto* group = groupObj->AddComponent<KvTabGroupSelect>();
    // The null in the middle must be stepped over without ending the loop, or b would never
    // receive the number.
    group->tabGroup = {a, nullptr, b};
    group->startType = StartType::InitWithOnEnable;
    group->firstTabs = 2;
    // Both tabs are already active when the group is enabled, so its firstTabs value of 2 is the
    // choice that stands on each of them.
    groupObj->SetActive(true);
    EXPECT_EQ(a->GetCurrentTab(), 2);
    EXPECT_EQ(b->GetCurrentTab(), 2);

    group->TabSelect(1);
    EXPECT_EQ(Shown(facesA), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Shown(facesB), (std::vector<bool>{false, true, false}));
}

TEST_F(KvTabTest, ContentPlacesATabByItsRegisteredNames) {
    const auto* info = engine::TypeRegistry::Instance().Find("KvTabPosSelect");
    ASSERT_NE(info, nullptr);
    // Content refers to fields by these exact strings, so the spelling is part of the contract:
    // renaming one, even isWorldCood, breaks content that uses it.
    for (const char* field : {"firstTabs", "startType", "tabs", "selectObj", "posOffset", "isWorldCood"})
        EXPECT_NE(info->FindField(field), nullptr) << field;
    EXPECT_NE(info->FindMethod("TabSelect"), nullptr);

    // A screen's state machine selects faces by calling the method by name.
    std::vector<GameObject*> faces;
    auto* tab = MakeTab<KvTabSelect>(2, faces);
    for (auto* f : faces) tab->tabs.emplace_back(f);
    holder->SetActive(true);
    EXPECT_TRUE(holder->SendMessage("TabSelect", engine::Value(1)));
    EXPECT_EQ(Shown(faces), (std::vector<bool>{false, true}));
}

}  // namespace
