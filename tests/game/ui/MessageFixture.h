/*
 * Supplies the shared setup for tests of toasts and dialogues. SetUp registers the component types
 * and writes JSON templates and an animator controller into the content folder, which a toaster
 * later refers to by path without the extension. Tests call StartWithSounds when they need sounds,
 * then MakeToaster or MakeDialogue, and use the text helpers to compare messages of both kinds as
 * plain strings.
 */
#pragma once
// The sound pops of the audio tests (NullMixer, provider, settings) plus the UI and message types, a
// toaster built in code with its two templates and animator in a private content folder, and a
// dialogue laid out the way the "dlg" template is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/audio/GameAudioFixture.h"
#include "game/core/GameObjectProvider.h"
#include "game/core/KvObject.h"
#include "game/ui/Dialogue.h"
#include "game/ui/ImgMsgText.h"
#include "game/ui/MessageTypes.h"
#include "game/ui/MsgSimpleText.h"
#include "game/ui/ToasterMessage.h"
#include "platform/engine/Engine.h"
#include "platform/scene/AnimationTypes.h"
#include "platform/scene/SceneTypes.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UITypes.h"

namespace msgtest {

using engine::GameObject;

class MessageTest : public audiotest::GameAudioTest {
  protected:
    void SetUp() override {
        GameAudioTest::SetUp();
        // The templates name their components by type string, so the types have to be registered
        // before a template is instantiated.
        engine::RegisterSceneTypes();
        engine::RegisterAnimationTypes();
        engine::ui::RegisterUITypes();
        RegisterMessageTypes();
        // References inside a template are written as object paths from its root, so "msg/text"
        // means the child "text" of "msg". Renaming a node means changing its references too.
        content.Write("templates/msg.json", R"({"name": "msg",
            "components": [{"type": "MsgSimpleText", "msgText": {"object": "msg/text"}}],
            "children": [{"name": "text", "components": [{"type": "Text"}]}]})");
        content.Write("templates/imgMsg.json", R"({"name": "imgMsg",
            "components": [{"type": "ImgMsgText", "img": {"object": "imgMsg/pic"},
                            "msgText": {"object": "imgMsg/text"}}],
            "children": [{"name": "pic", "components": [{"type": "Image"}]},
                         {"name": "text", "components": [{"type": "Text"}]}]})");
        // Both states loop and have no transitions, so the animator stays in "idle" until code
        // plays "pop".
        content.Write("anim/toast.json", R"({"defaultState": "idle", "states": [
            {"name": "idle", "length": 1, "loop": true}, {"name": "pop", "length": 1, "loop": true}]})");
    }
    void TearDown() override {
        // The default sprite registry outlives a single test, so it is emptied here to keep
        // sprites from leaking into the next one.
        engine::ui::Sprites::Default().Clear();
        GameAudioTest::TearDown();
    }

    // The audio provider of StartGame with the interface sounds the messages use.
    void StartWithSounds() {
        // StartGame comes first because the loop adds its entries to the provider. The names must
        // match the sounds that messages ask for, such as "uiPop" for a plain text toast.
        StartGame();
        for (const char* name : {"uiPop", "pop", "click", "ding"})
            provider->audioData.push_back({name, Clip(name, 0.1f), 1, 1, 10, 10, ""});
    }

    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }

    ToasterMessage* MakeToaster() {
        GameObject* root = GameObject::Create("Toaster");
        auto* animator = root->AddComponent<engine::Animator>();
        animator->controller = "anim/toast";
        auto* t = root->AddComponent<ToasterMessage>();
        // The anchors are separate children: one holds the waiting toasts and the other the toast
        // on display. Tests count the children of the first to see how many toasts are still
        // stored.
        t->storeAnchor = Child(root, "store");
        t->displayAnchor = Child(root, "display");
        t->simpleMsgObj = {"templates/msg"};
        t->imgMsgObj = {"templates/imgMsg"};
        t->anim = animator;
        return t;
    }

    // The text of a message object (either kind), "" for none.
    static std::string TextOf(const GameObject* msg) {
        if (!msg) return "";
        if (auto* m = msg->GetComponent<MsgSimpleText>()) return m->msgText->text;
        if (auto* m = msg->GetComponent<ImgMsgText>()) return m->msgText->text;
        return "?";
    }
    // Keeps the order of the queue, so tests can check both which toasts wait and which comes
    // next.
    static std::vector<std::string> QueuedTexts(const ToasterMessage* t) {
        std::vector<std::string> out;
        for (auto* m : t->Queued()) out.push_back(TextOf(m));
        return out;
    }

    struct DialogueParts {
        Dialogue* dlg;
        GameObject* autoRow;
    };
    // Title, message, two captioned buttons, an icon and the auto-close row, as the template has them.
    DialogueParts MakeDialogue() {
        GameObject* go = GameObject::Create("dlg");
        // Kept inactive while the parts are connected, so that the dialogue is first enabled with
        // its references in place.
        go->SetActive(false);
        auto* d = go->AddComponent<Dialogue>();
        auto text = [](GameObject* parent, const std::string& name) {
            return Child(parent, name)->AddComponent<engine::ui::Text>();
        };
        d->titleText = text(go, "title");
        d->messageText = text(go, "message");
        d->yesBtn = Child(go, "yesBtn");
        // Captions are children of their buttons, so hiding a button hides its caption as well.
        d->yesText = text(d->yesBtn, "label");
        d->noBtn = Child(go, "noBtn");
        d->noText = text(d->noBtn, "label");
        GameObject* autoRow = Child(go, "auto");
        d->autoText = text(autoRow, "count");
        GameObject* icon = Child(go, "icon");
        engine::ui::RectTransform::Of(icon);
        d->iconImage = icon->AddComponent<engine::ui::Image>();
        go->SetActive(true);
        // The row is returned on its own because the dialogue is given only the text inside it,
        // and tests need the parent to see whether the whole row is shown.
        return {d, autoRow};
    }

    GameObjectProvider* MakeObjectProvider() {
        return GameObject::Create("GameObjectProvider")->AddComponent<GameObjectProvider>();
    }
};

}  // namespace msgtest
