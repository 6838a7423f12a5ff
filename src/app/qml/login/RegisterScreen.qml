import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Rukvad

// Registration: a new shop account; the first password is mailed.
Page {
    id: page
    objectName: "registerScreen"
    property alias controller: ctl
    property alias mailDialog: mailDialog

    background: GlassBackground {}

    RegisterController {
        id: ctl
        session: App.session
        onDropFocus: page.forceActiveFocus()
        onAccountCreated: (message) => { mailDialog.message = message; mailDialog.open() }
    }

    MouseArea { anchors.fill: parent; onClicked: page.forceActiveFocus() }

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, card.height + 120)
        clip: true
        GlassCard {
            id: card
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(72, (page.height - height) / 2)
            width: page.width >= 520 ? 440 : page.width - 32
            height: column.implicitHeight + 48
            ColumnLayout {
                id: column
                anchors.fill: parent
                anchors.margins: 24
                spacing: 10
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    width: 64; height: 64; radius: 18; color: "white"
                    Text { anchors.centerIn: parent; text: "₭"; color: Theme.seed; font.pixelSize: 36; font.bold: true }
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    //: Lao original; faithful translation
                    text: qsTr("Create your account")
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 24
                    font.bold: true
                }
                AppTextField {
                    objectName: "registerEmail"
                    Layout.fillWidth: true
                    //: Lao original; faithful translation
                    label: qsTr("E-mail")
                    placeholderText: "name@example.com"
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    hasError: ctl.emailError.length > 0
                    text: ctl.email
                    onTextEdited: ctl.email = text
                }
                Label { visible: ctl.emailError.length > 0; text: ctl.emailError; color: "#FFEB3B"; font.family: Theme.fontFamily; font.pixelSize: 13 }
                AppTextField {
                    objectName: "registerShop"
                    Layout.fillWidth: true
                    //: Lao original; faithful translation
                    label: qsTr("Shop name")
                    placeholderText: label
                    hasError: ctl.shopNameError.length > 0
                    text: ctl.shopName
                    onTextEdited: ctl.shopName = text
                }
                Label { visible: ctl.shopNameError.length > 0; text: ctl.shopNameError; color: "#FFEB3B"; font.family: Theme.fontFamily; font.pixelSize: 13 }
                AppTextField {
                    Layout.fillWidth: true
                    //: Lao original; faithful translation
                    label: qsTr("Shop address")
                    placeholderText: label
                    text: ctl.address
                    onTextEdited: ctl.address = text
                }
                AppTextField {
                    Layout.fillWidth: true
                    //: Lao original; faithful translation
                    label: qsTr("Phone number")
                    placeholderText: label
                    inputMethodHints: Qt.ImhDialableCharactersOnly
                    text: ctl.phone
                    onTextEdited: ctl.phone = text
                }
                GradientButton {
                    objectName: "createAccountButton"
                    font.capitalization: Font.MixedCase
                    contentItem: Text { text: parent.text; font: parent.font; color: "white"; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    enabled: ctl.canSubmit
                    //: Lao original; faithful translation
                    text: ctl.running ? "" : qsTr("Create account")
                    onClicked: ctl.submit()
                    B.BusyIndicator { anchors.centerIn: parent; width: 28; height: 28; running: ctl.running; visible: ctl.running }
                }
                B.Button {
                    Layout.alignment: Qt.AlignHCenter
                    flat: true
                    //: Lao original; faithful translation
                    text: qsTr("Already have an account? Sign in")
                    font.family: Theme.fontFamily
                    contentItem: Text { text: parent.text; font: parent.font; color: "white" }
                    background: Item {}
                    onClicked: App.navigator.pop()
                }
            }
        }
    }

    GlassIconButton {
        objectName: "registerBack"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 16
        iconName: "back"
        onClicked: App.navigator.pop()
    }

    GlassSendMailDialog {
        id: mailDialog
        objectName: "mailDialog"
        onDismissed: App.navigator.pop()
    }
}
