#ifndef HOST_UI_OK_BUTTON_H
#define HOST_UI_OK_BUTTON_H

class QAbstractButton;
class QDialog;
class QDialogButtonBox;

namespace host {

// Whether the user pressed the Ok button of |box|; for any other button |dialog| is rejected and
// closed. Both answers are logged as the user's action.
bool okPressed(QDialog* dialog, const QDialogButtonBox* box, QAbstractButton* button);

} // namespace host

#endif // HOST_UI_OK_BUTTON_H
