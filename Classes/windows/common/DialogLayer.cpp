/*
 * Builds a dialog from a layout, pushes it as a window and turns the words "yes" and "no" into a
 * call of the owner's callback. createAndRun pushes the dialog only if init succeeded, and returns
 * null otherwise.
 */
#include "windows/common/DialogLayer.h"

#include "app/client/Screens.h"

IntrusivePtr<DialogLayer> DialogLayer::createAndRun(const std::string& layout, AnswerCallback callback) {
    auto dialog = make_intrusive<DialogLayer>();
    if (!dialog->init(layout, std::move(callback)))
        return nullptr;
    pushWindow(dialog);
    return dialog;
}

bool DialogLayer::init(const std::string& layout, AnswerCallback callback) {
    if (!init())
        return false;
    _answerCallback = std::move(callback);
    load(layout);
    return true;
}

NodeExt::Callback DialogLayer::get_callback_by_description(const std::string& description) {
    if (description == "yes" || description == "no")
        return [this, answer = description == "yes"](engine::RefCounted*) { cb_answer(answer); };
    return LayerExt::get_callback_by_description(description);
}

void DialogLayer::cb_answer(bool answer) {
    // Closing may drop the last other reference to the dialog, while _answerCallback is still read
    // afterwards.
    const IntrusivePtr<DialogLayer> self = this;
    if (answer)
        removeFromParent();
    else
        disappearance();
    if (_answerCallback)
        _answerCallback(answer);
}

void DialogLayer::visit(engine::Renderer& renderer, const engine::DrawContext& parent) {
    // Drawing is split in two so that the blur has a content step to call: visitContent goes
    // straight to LayerExt and does not come back here.
    if (getIsUseBlur())
        visitWithBlur(renderer, parent);
    else
        visitContent(renderer, parent);
}

void DialogLayer::visitContent(engine::Renderer& renderer, const engine::DrawContext& parent) {
    LayerExt::visit(renderer, parent);
}
