// Tests of the self-translating label: authored marks, formatting, arguments and language changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Log.h"
#include "core/Resources.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "i18n/TRComponent.h"
#include "i18n/Translation.h"
#include "tests/support/ScratchFolder.h"
#include "util/Init.h"

namespace fs = std::filesystem;
using engine::GameObject;
using engine::ui::Label;
using engine::ui::RichTextLabel;

namespace {

// The key phrases are themselves the Portuguese texts, so no phrase lists a "pt-BR" entry. One
// phrase has placeholders inside its colour tags, to check that arguments are filled in there as
// well.
const char* const kTable = R"json({
  "keyLanguageCode": "pt-BR",
  "languages": {"pt-BR": {"fullName": "Português (Brasil)", "code": "pt-BR"},
                "en": {"fullName": "English", "code": "en"}, "es": {"fullName": "Español", "code": "es"}},
  "translations": {
    "Feito!": {"en": "Done!", "es": "¡Hecho!"},
    "{0} Movimentos": {"en": "{0} Moves", "es": "{0} Movimientos"},
    "Eu, <color={0}>{1}</color>, te ajudarei com <color={0}>{2}</color> movimentos.":
      {"en": "I, <color={0}>{1}</color>, will help you with <color={0}>{2}</color> moves."},
    "Tom o gato": {"en": "Tom the Cat"}
  }
})json";

class TRComponentTest : public ::testing::Test {
protected:
    // The file and the root must both be in place before the table is loaded, and the language can
    // be chosen only from a loaded table. A failed ASSERT here keeps the test body from running on
    // a half-made fixture.
    void SetUp() override {
        // The resource root is shared by the whole process, so it is put back in TearDown; later
        // tests would otherwise look in this test's folder.
        previousRoot_ = Resources::Root();
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the load reads it.
        std::ofstream(dir_ / "tr.json", std::ios::binary) << kTable;
        Resources::SetRoot(dir_);
        ASSERT_TRUE(Translation::LoadFromFile());
        ASSERT_TRUE(Translation::SetLanguage("en"));
    }
    void TearDown() override { Resources::SetRoot(previousRoot_); }

    // The text is set before the caller adds a TRComponent, because the component reads the
    // authored mark from the label as it is added.
    template <typename L = Label>
    L* MakeLabel(const std::string& text, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create("label", parent);
        L* label = o->template AddComponent<L>();
        label->SetText(text);
        return label;
    }

    fs::path previousRoot_;
    // Must stay above dir_, which is initialised from it: members are initialised in the order
    // they are declared.
    const ScratchFolder scratch_{"ballsort-trc-"};
    const fs::path dir_ = scratch_.Path();
    engine::HeadlessRunner runner{0.02f};
};

TEST_F(TRComponentTest, ALabelMarkedWithBangIsTranslatedOnceAndLeftAlone) {
    Label* label = MakeLabel("!Feito!");
    label->GetGameObject().AddComponent<TRComponent>();
    // A marked label is translated while the component is being added, with no frame needed.
    EXPECT_EQ(label->Text(), "Done!");
    runner.Step();
    // With the component gone by the end of the step, nothing is left to react to the language
    // change below.
    EXPECT_EQ(label->GetComponent<TRComponent>(), nullptr) << "the component leaves";
    Translation::SetLanguage("es");
    EXPECT_EQ(label->Text(), "Done!");
}

TEST_F(TRComponentTest, ALabelMarkedWithHashFollowsLanguageChanges) {
    RichTextLabel* label = MakeLabel<RichTextLabel>("#Feito!");
    label->GetGameObject().AddComponent<TRComponent>();
    EXPECT_EQ(label->Text(), "Done!");
    runner.Step();
    // Setting the language refreshes the label at once, so no step is needed before the check. In
    // "pt-BR" the key phrase itself comes back.
    Translation::SetLanguage("es");
    EXPECT_EQ(label->Text(), "¡Hecho!");
    Translation::SetLanguage("pt-BR");
    EXPECT_EQ(label->Text(), "Feito!");
}

TEST_F(TRComponentTest, AnUnmarkedLabelIsTranslatedBeforeItsFirstFrame) {
    Label* label = MakeLabel("Feito!");
    label->GetGameObject().AddComponent<TRComponent>();
    // Without a mark the authored text stands until the first step, which gives other code time to
    // replace it.
    EXPECT_EQ(label->Text(), "Feito!");
    runner.Step();
    EXPECT_EQ(label->Text(), "Done!");
}

// A count or a price written to a label directly is not a key: neither the first frame nor a
// language change may put the authored text back over it.
TEST_F(TRComponentTest, ALabelGivenATextDirectlyKeepsItUntilItIsGivenAKeyAgain) {
    Label* label = MakeLabel("Feito!");
    TRComponent* tr = label->GetGameObject().AddComponent<TRComponent>();
    label->SetText("42");  // before the component's first frame
    runner.Step();
    EXPECT_EQ(label->Text(), "42");
    // The component notices that the label no longer shows the authored text and stops following,
    // instead of translating over "42".
    EXPECT_FALSE(tr->Following());
    Translation::SetLanguage("es");
    EXPECT_EQ(label->Text(), "42");

    // Going through the component gives it a key again. The language is still "es" from the
    // refused change above, so the Spanish text shows at once.
    tr->SetText("Feito!", std::nullopt);
    EXPECT_EQ(label->Text(), "¡Hecho!");
    Translation::SetLanguage("en");
    EXPECT_EQ(label->Text(), "Done!") << "a key given again is followed again";

    label->SetText("7");  // after the first frame
    Translation::SetLanguage("pt-BR");
    EXPECT_EQ(label->Text(), "7");
    EXPECT_EQ(tr->LastText(), "Feito!") << "the key stays known";
}

TEST_F(TRComponentTest, ArgumentsFillThePlaceholdersAndStringsAreTranslatedToo) {
    Label* label = MakeLabel("");
    TRComponent* tr = label->GetGameObject().AddComponent<TRComponent>();
    // Takes the component past its first frame, so the texts below come only from SetText and not
    // from start-up.
    runner.Step();

    tr->SetText("{0} Movimentos", std::vector<TRValue>{std::int64_t{3}});
    EXPECT_EQ(label->Text(), "3 Moves");
    // The component keeps the arguments along with the key, so the new language's pattern is
    // filled with the same 3.
    Translation::SetLanguage("pt-BR");
    EXPECT_EQ(label->Text(), "3 Movimentos");

    Translation::SetLanguage("en");
    // String arguments are looked up as phrases too: "Tom o gato" becomes "Tom the Cat", while
    // "purple" with its quotes is not in the table and passes through unchanged. The quotes belong
    // to the argument and end up inside the colour tag.
    tr->SetText(
        TRText("Eu, <color={0}>{1}</color>, te ajudarei com <color={0}>{2}</color> movimentos.",
               std::vector<TRValue>{std::string("\"purple\""), std::string("Tom o gato"),
                                    std::int64_t{5}}));
    EXPECT_EQ(label->Text(),
              "I, <color=\"purple\">Tom the Cat</color>, will help you with "
              "<color=\"purple\">5</color> moves.");
    EXPECT_EQ(tr->GetText(), label->Text());
    // If the translated name were stored instead, a later language change would look up "Tom the
    // Cat" and find no such key.
    EXPECT_EQ(std::get<std::string>(tr->LastArgs()->at(1)), "Tom o gato")
        << "remembers the key, not the translation";
}

TEST_F(TRComponentTest, APhraseThatCannotBeFormattedIsShownAsItStandsAndLogged) {
    Label* label = MakeLabel("");
    TRComponent* tr = label->GetGameObject().AddComponent<TRComponent>();
    // Has to exist before the call, or the error would be logged with nothing capturing it.
    LogCapture log;
    // With no arguments "{0}" cannot be filled, so the label shows the translated pattern with its
    // placeholder rather than going blank.
    tr->SetText("{0} Movimentos", std::nullopt);
    EXPECT_EQ(label->Text(), "{0} Moves");
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "Cannot format \"{0} Moves\""));
}

TEST_F(TRComponentTest, TheStartUpActionGivesEveryLabelBelowTheObjectItsComponent) {
    GameObject* root = GameObject::Create("menu");
    GameObject* hidden = GameObject::Create("hidden", root);
    hidden->SetActive(false);
    Label* plain = MakeLabel("Feito!", hidden);
    RichTextLabel* rich = MakeLabel<RichTextLabel>("Feito!", root);
    GameObject* none = GameObject::Create("no label", root);
    auto* world = MakeLabel<engine::ui::WorldTextLabel>("#Feito!", root);

    Translation::ComponentInit(*root);
    // The "#" label is already translated here, before any step, because its mark is read as the
    // component is added.
    EXPECT_EQ(world->Text(), "Done!");
    EXPECT_NE(plain->GetComponent<TRComponent>(), nullptr) << "inactive objects too";
    EXPECT_NE(rich->GetComponent<TRComponent>(), nullptr);
    EXPECT_EQ(none->GetComponent<TRComponent>(), nullptr);
    EXPECT_EQ(root->GetComponent<TRComponent>(), nullptr);
    Translation::ComponentInit(*root);  // a main scene built again runs the action again
    // The action skips a label that already has its component; a second one would translate and
    // listen twice.
    EXPECT_EQ(rich->GetGameObject().GetComponents<TRComponent>().size(), 1u);

    runner.Step();
    EXPECT_EQ(rich->Text(), "Done!");
    EXPECT_EQ(plain->Text(), "Feito!") << "wakes only when its object first shows";
    hidden->SetActive(true);
    runner.Step();
    EXPECT_EQ(plain->Text(), "Done!");
}

TEST_F(TRComponentTest, TheRegisteredStartUpActionReachesLabelsOfTheSceneAndOfLaterCopies) {
    // The list of actions outlives a test, so it is cleared first, to run only this one, and again
    // at the end, to leave nothing for later tests.
    vesk::Init::Clear();
    Translation::RegisterInit();
    Label* label = MakeLabel("Feito!");
    vesk::Init::SceneInit();
    EXPECT_NE(label->GetComponent<TRComponent>(), nullptr);

    // The template is made after SceneInit has run, so the component found on the copy can only
    // come from Instantiate running the action on it.
    GameObject* templ = engine::Objects::CreateTemplate(
        "panel", [](GameObject& o) { o.AddComponent<Label>()->SetText("{0} Movimentos"); });
    GameObject* copy = vesk::Init::Instantiate(*templ, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetComponent<TRComponent>(), nullptr);
    vesk::Init::Clear();
}

TEST_F(TRComponentTest, ADestroyedLabelNoLongerFollowsLanguageChanges) {
    Label* label = MakeLabel("Feito!");
    label->GetGameObject().AddComponent<TRComponent>();
    // The label begins to follow the language in this step; destroying it earlier would leave no
    // listener to test.
    runner.Step();
    label->GetGameObject().Destroy();
    // The object is destroyed during the step, and the component must have removed its listener by
    // then, or SetLanguage would call freed memory.
    runner.Step();
    EXPECT_TRUE(Translation::SetLanguage("es")) << "no call into the freed component";
}

}  // namespace
