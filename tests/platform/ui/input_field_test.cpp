/*
 * Checks text entry from the tap that gives a field the keyboard to the text it keeps and shows.
 * FieldScene builds two fields with labels; taps go through the pointer input and the event
 * system, and keys through the runtime's keyboard service, both taking effect when the scene is
 * stepped. The character rules are tested by typing into a field directly, without either path.
 */
#include "platform/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/keyboard.h"
#include "platform/ui/ui.h"
#include "ui_scene.h"

namespace {

using Engine::KeyAction;
using Engine::UI::InputField;
using TestSupport::UIScene;
using Type = InputField::ContentType;

// Two fields side by side on a 1080 x 1920 canvas, each with its label.
struct FieldScene {
    UIScene scene;
    InputField* left;
    InputField* right;
    // Collects the left field's finished edits, so a test can see both their text and how many
    // there were.
    std::vector<std::string> ended;

    FieldScene() {
        auto& canvas = scene.AddCanvas();
        scene.input();
        canvas.gameObject().AddComponent<Engine::UI::EventSystem>();
        left = &Field(canvas.gameObject(), "Left", {-300.f, 0.f});
        right = &Field(canvas.gameObject(), "Right", {300.f, 0.f});
        // The listener holds this, so the scene object has to stay where it was built.
        left->onEndEdit.Add([this](const std::string& text) { ended.push_back(text); });
        scene.Step();
    }
    // The field sits on the background image and writes to a label stretched over it. The label is
    // no raycast target, so a tap hits the background itself.
    InputField& Field(Engine::GameObject& parent, const std::string& name, Engine::Vector2 at) {
        auto& back = scene.AddImage(parent, name, at, {400.f, 100.f});
        auto& label = scene.AddRect(back.gameObject(), "Text", {0, 0}, {1, 1}, {.5f, .5f}, {}, {})
                          .gameObject()
                          .AddComponent<Engine::UI::Text>();
        label.raycastTarget = false;
        auto& field = back.gameObject().AddComponent<InputField>();
        field.textComponent = &label;
        field.placeholder = "type";
        return field;
    }
    // Press and release get a step each, as a finger would give them in separate frames.
    void Tap(Engine::Vector2 at) {
        scene.input().Queue({Engine::PointerAction::Down, at, 0});
        scene.Step();
        scene.input().Queue({Engine::PointerAction::Up, at, 0});
        scene.Step();
    }
    // All keys are queued before a single step, so they reach the field in order within one frame.
    void Keys(std::vector<Engine::KeyEvent> keys) {
        auto& keyboard = Engine::Keyboard::Service(scene.runtime());
        for (auto& key : keys) keyboard.Queue(std::move(key));
        scene.Step();
    }
    const std::string& Shown(const InputField& field) const { return field.textComponent->text; }
};

// The centres of the two fields: 540 - 300 and 540 + 300. At 400 wide they do not overlap.
constexpr Engine::Vector2 kLeft{240.f, 960.f}, kRight{840.f, 960.f};

TEST(InputFieldTest, ATapGivesTheFieldTheKeyboardAndTheWindowsKeysEditIt) {
    FieldScene s;
    EXPECT_EQ(s.Shown(*s.left), "type") << "the placeholder while empty";
    s.Keys({{KeyAction::Text, "12"}});
    EXPECT_EQ(s.left->text(), "") << "keys reach no field before a tap";

    s.Tap(kLeft);
    ASSERT_TRUE(s.left->isFocused());
    EXPECT_EQ(s.Shown(*s.left), "|") << "a caret while editing";
    // "12" and "3" make "123", and the Backspace takes the 3 off again.
    s.Keys({{KeyAction::Text, "12"}, {KeyAction::Text, "3"}, {KeyAction::Backspace, {}}});
    EXPECT_EQ(s.left->text(), "12");
    EXPECT_EQ(s.right->text(), "") << "only the field holding the keyboard";
    // The Submit gives up the keyboard in the middle of the batch, so the "9" queued behind it
    // finds no field.
    s.Keys({{KeyAction::Submit, {}}, {KeyAction::Text, "9"}});
    EXPECT_FALSE(s.left->isFocused());
    EXPECT_EQ(s.left->text(), "12") << "keys after Enter are not typed";
    EXPECT_EQ(s.Shown(*s.left), "12");
    EXPECT_EQ(s.ended, std::vector<std::string>{"12"});

    s.Tap(kLeft);
    s.Tap(kRight);
    EXPECT_TRUE(s.right->isFocused()) << "a tap on another field takes the keyboard over";
    EXPECT_FALSE(s.left->isFocused());
    s.Keys({{KeyAction::Text, "x"}});
    EXPECT_EQ(s.right->text(), "x");
    EXPECT_EQ(s.left->text(), "12");

    s.right->gameObject().SetActive(false);
    // Checked without a step after the hiding: the keyboard must be free at once, with 0 as the
    // owner.
    EXPECT_EQ(Engine::Keyboard::Service(s.scene.runtime()).focusOwner(), 0u)
        << "a hidden field lets the keyboard go";
}

TEST(InputFieldTest, ANumberFieldKeepsOnlyWhatANumberCanHold) {
    struct Case {
        Type type;
        const char* typed;
        const char* kept;
    } cases[] = {
        {Type::IntegerNumber, "-12a.5", "-125"},
        {Type::IntegerNumber, "3-4", "34"},  // a minus only first
        {Type::DecimalNumber, "-1.2.5x", "-1.25"},
        {Type::Standard, "ab c", "ab c"},
        {Type::Standard, "1234567890", "12345678"},  // the character limit
    };
    for (const Case& c : cases) {
        FieldScene s;
        s.left->contentType = c.type;
        s.left->characterLimit = 8;
        s.left->ActivateInputField();
        // Unfit characters are dropped one by one and the rest is kept: "-1.2.5x" loses its second
        // point and the x and becomes "-1.25".
        s.left->Type(c.typed);
        EXPECT_EQ(s.left->text(), c.kept) << c.typed;
    }
    FieldScene s;
    s.left->SetText("h\xC3\xA9");  // "hé": Backspace takes the whole character
    // The last character is two bytes long; removing one byte would leave a broken UTF-8 sequence
    // behind.
    s.left->Backspace();
    EXPECT_EQ(s.left->text(), "h");
}

}  // namespace
