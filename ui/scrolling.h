#pragma once

#include <QScrollArea>

// The content in a scroll area that asks for the content's whole size but can be
// made smaller, so that a dialog fits a small or scaled screen with its buttons in
// view and scrolls the rest.
QScrollArea *scrollingWithin(QWidget *content);
