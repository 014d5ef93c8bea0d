/*
 * Builds native controls through the form's window, with twips turned into pixels once, at
 * construction. The two kinds of button also register their own address with the form, which then
 * routes focus, clicks and selection to them. So they must not move while the form is in use.
 */
#include "forms/Controls.h"

#include <algorithm>
#include <utility>

#include "forms/Form.h"

namespace forms {

Label::Label(Form& form, const Layout& layout)
    : Bounds(ToPixels(layout.At, layout.Size)),
      Native(form.Window->AddLabel(layout.Font, layout.Color)) {
  SetCaption(layout.Caption);
}

void Label::SetCaption(std::string caption) {
  Text = std::move(caption);
  // A long caption widens the label evenly on both sides: 120 pixels of text in a label 100 wide
  // at 50 are placed at 50 + (100 - 120) / 2 = 40.
  const int width = std::max(Bounds.Width, Native->TextWidth(Text));
  Native->SetText(Text, Centred({width, Bounds.Height}, Bounds));
}

PictureBox::PictureBox(Form& form, const Layout& layout) {
  form.Window->SetPicture({ToPixels(layout.At.Left), ToPixels(layout.At.Top)},
                          Clipped(ReadBitmap(layout.Picture), ToPixels(layout.Size)));
}

CommandButton::CommandButton(Form& form, const Layout& layout, std::function<void()> click)
    : Bounds(ToPixels(layout.At, layout.Size)),
      Native(form.Window->AddPushButton(Bounds, layout.Caption, layout.Font)),
      Click(std::move(click)) {
  form.Command = this;
}

OptionButton::OptionButton(Form& form, const Layout& layout)
    : Bounds(ToPixels(layout.At, layout.Size)),
      Native(form.Window->AddOptionButton(Bounds, layout.Caption)) {
  // The order of construction is the order in which the arrow keys go through the group.
  form.Options.push_back(this);
}

}  // namespace forms
