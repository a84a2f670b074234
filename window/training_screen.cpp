// The training screen's handlers: the two training buttons, "Ok", "More" and the keys of the
// answer box. They move text between the controls and the training state; the question and
// the judging are done by PickQuestion and JudgeAnswer.

#include "trainer/judging.h"
#include "trainer/question.h"
#include "trainer/training_state.h"
#include "window/main_form.h"
#include "window/screens.h"

namespace {

constexpr std::u16string_view kEnglishRussianPrompt = u"По русски это:";
constexpr std::u16string_view kRussianEnglishPrompt = u"In English it is:";

// What both training buttons do before the question: the training screen, with the focus in
// the answer box, the last verdict gone and the direction's prompt.
void ShowTrainingScreen(TForm1& form, std::u16string_view prompt) {
    HideControls(StartScreenControls(form));
    HideControls(DictionaryControlsHiddenForTraining(form));
    form.Release(form.Label7);
    ShowControls(TrainingScreenControls(form));
    form.Edit2->SetFocus();
    form.Label4->SetText(u"");
    form.Label5->SetText(u"");
    form.Label3->SetText(prompt);
}

}  // namespace

void TForm1::Button2Click(platform::Object*) {
    TrainingDirection = 1;
    ShowTrainingScreen(*this, kEnglishRussianPrompt);
    PickQuestion(random_);
    Label2->SetText(PhraseToText(QuestionEnglish));
}

void TForm1::Button3Click(platform::Object*) {
    TrainingDirection = 0;
    ShowTrainingScreen(*this, kRussianEnglishPrompt);
    PickQuestion(random_);
    Label2->SetText(PhraseToText(QuestionRussian));
}

void TForm1::Button5Click(platform::Object*) {
    Edit2->SetFocus();
    const Verdict verdict = JudgeAnswer(Edit2->Text());
    Label4->SetText(VerdictText(TrainingDirection, verdict));
    if (verdict == Verdict::Wrong)
        Label5->SetText(ExpectedAnswerText());
}

void TForm1::Button6Click(platform::Object*) {
    if (TrainingDirection == 1) {
        Button2Click(this);
    } else {
        Button3Click(this);
    }
    Edit2->Clear();
}

// Enter judges the answer, Esc asks the next question, whatever modifiers are held. The key is
// left as it is.
void TForm1::Edit2KeyDown(platform::Object*, std::uint16_t& Key, platform::ShiftState) {
    if (Key == platform::kKeyEnter)
        Button5Click(this);
    if (Key == platform::kKeyEscape)
        Button6Click(this);
}
