import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Rukvad

// showChangePasswordPopup: mode "login" (forced, old password filled in) or "change".
// completed("success") when the password changed; completed("") when tapped away.
Popup {
    id: popup
    signal completed(string result)
    property bool succeeded: false
    property alias controller: ctl

    function openFor(mode, username, password) {
        succeeded = false
        ctl.reset(mode, username, password)
        oldField.hidden = true; newField.hidden = true; confirmField.hidden = true
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 360, 400)
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: 24
    background: DialogSurface { radius: 20 }
    onClosed: completed(succeeded ? "success" : "")

    ChangePasswordController {
        id: ctl
        session: App.session
        onAlert: (message) => { alertBox.message = message; alertBox.open() }
        onFinished: (result) => { popup.succeeded = result === "success"; popup.close() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12
        Label {
            //: Lao original; faithful translation
            text: qsTr("Change password")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.bold: true
            Layout.alignment: Qt.AlignHCenter
        }
        PasswordField {
            id: oldField
            objectName: "oldPasswordField"
            Layout.fillWidth: true
            //: Lao original; faithful translation
            placeholderText: qsTr("Old password")
            label: "🔒 " + placeholderText
            text: ctl.oldPassword
            onTextEdited: ctl.oldPassword = text
            onEyeToggled: hidden = !hidden
        }
        PasswordField {
            id: newField
            objectName: "newPasswordField"
            Layout.fillWidth: true
            //: Lao original; faithful translation
            placeholderText: qsTr("New password")
            label: "🔒 " + placeholderText
            text: ctl.newPassword
            onTextEdited: ctl.newPassword = text
            onEyeToggled: hidden = !hidden
        }
        PasswordField {
            id: confirmField
            objectName: "confirmPasswordField"
            Layout.fillWidth: true
            //: Lao original; faithful translation
            placeholderText: qsTr("Confirm new password")
            label: "🔒 " + placeholderText
            text: ctl.confirmPassword
            onTextEdited: ctl.confirmPassword = text
            onEyeToggled: hidden = !hidden
        }
        GradientButton {
            objectName: "savePasswordButton"
            font.capitalization: Font.MixedCase
            contentItem: Text { text: parent.text; font: parent.font; color: "white"; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            enabled: !ctl.running
            //: Lao original; faithful translation
            text: qsTr("Save new password")
            onClicked: ctl.save()
        }
    }

    Popup {
        id: alertBox
        property string message
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: 20
        background: DialogSurface { radius: 16 }
        Column {
            spacing: 10
            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: ctl.alertIcon(alertBox.message); size: 60; color: name === "error" ? Theme.danger : "#A5D6A7" }
            Text { text: alertBox.message; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 16 }
        }
    }
}
