#pragma once
// The classic look shared by the items on the design surface and the program's own dialogs:
// sunken edit boxes, raised buttons, group boxes with their caption on the frame line, as in
// the dialogs that the masks describe.
class QStyle;
class QWidget;

// The one classic style of the program, owned by the application; null when this Qt has no
// such style, in which case widgets keep the application's style.
QStyle *ClassicStyle();

// Draws root and every widget inside it in the classic style. A widget's style is not passed
// on to its children, so this runs once the controls exist, and before anything is sized to
// its text, as the style decides the margins.
void UseClassicStyle(QWidget *root);
