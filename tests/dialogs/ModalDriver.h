// Driving modal dialogs and message boxes from inside their own modal run, as a player would.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class CDialog;
class QDialog;
class QWidget;

// The four ways a player closes a dialog: its "угу" button, Enter, Escape and the close box.
enum class CloseWay { Button, Enter, Escape, CloseBox };
const char* CloseWayName(CloseWay way);
inline constexpr CloseWay kCloseWays[] = {CloseWay::Button, CloseWay::Enter, CloseWay::Escape, CloseWay::CloseBox};

void CloseDialog(QDialog& dialog, CloseWay way);

// Once the active modal widget is one that match accepts, runs act on it, once. The test fails
// if none comes within ten seconds, and whatever modal dialog is open then is ended.
void WhenModal(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> act);

// Runs the dialog modally and, once it is up, calls whileOpen, which is to close it; gives the
// result of DoModal. A dialog still open ten seconds later fails the test and is ended.
int RunModal(CDialog& dialog, std::function<void(CDialog&)> whileOpen);

// Runs action and gives the captions of the modal windows it opened, each of which is ended as
// soon as it is up.
std::vector<QString> ModalsOpenedBy(const std::function<void()>& action);
