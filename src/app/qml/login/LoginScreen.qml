import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Rukvad

// The sign-in screen: the first screen after every start and logout.
Page {
    id: page
    objectName: "loginScreen"
    readonly property bool large: Math.min(width, height) >= 600
    property alias controller: ctl

    background: GlassBackground {}

    LoginController {
        id: ctl
        session: App.session
        onChangePasswordRequested: (username, password) => changePopup.openFor("login", username, password)
    }

    Component.onCompleted: if (App.ready) ctl.loadRemembered()
    Connections {
        target: App
        function onReadyChanged() { if (App.ready) ctl.loadRemembered() }
    }

    GlowCircle { x: -80; y: -60; diameter: 240; color: Qt.rgba(1, 1, 1, 0.25) }
    GlowCircle { x: page.width - 140; y: page.height - 160; diameter: 220; color: Qt.rgba(0.7, 1, 0.4, 0.3) }

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, card.height + 120)
        clip: true

        GlassCard {
            id: card
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(96, (page.height - height) / 2)
            width: page.width >= 500 ? 420 : page.width - 32
            height: column.implicitHeight + 48

            ColumnLayout {
                id: column
                anchors.fill: parent
                anchors.margins: 24
                spacing: 14

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    width: 72; height: 72; radius: 20
                    color: "white"
                    Text { anchors.centerIn: parent; text: "₭"; color: Theme.seed; font.pixelSize: 42; font.bold: true }
                }
                Label {
                    objectName: "loginTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: ctl.titleText
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 26
                    font.weight: Theme.titleLargeWeight
                }
                AppTextField {
                    id: emailField
                    objectName: "emailField"
                    Layout.fillWidth: true
                    label: ctl.emailLabel
                    placeholderText: "name@example.com"
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    text: ctl.email
                    onTextEdited: ctl.email = text
                }
                PasswordField {
                    id: passwordField
                    objectName: "passwordField"
                    Layout.fillWidth: true
                    label: ctl.passwordLabel
                    placeholderText: ctl.passwordLabel
                    hidden: ctl.passwordHidden
                    hasError: ctl.passwordError.length > 0
                    text: ctl.password
                    onTextEdited: ctl.password = text
                    onEyeToggled: ctl.togglePasswordHidden()
                    onAccepted: ctl.submit()
                }
                Label {
                    objectName: "passwordError"
                    visible: ctl.passwordError.length > 0
                    text: ctl.passwordError
                    color: "#FFEB3B"
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
                RowLayout {
                    Layout.fillWidth: true
                    B.CheckBox {
                        objectName: "rememberBox"
                        checked: ctl.rememberEmail
                        onToggled: ctl.rememberEmail = checked
                    }
                    Label {
                        text: ctl.rememberText
                        color: "white"
                        font.family: Theme.fontFamily
                        MouseArea { anchors.fill: parent; onClicked: ctl.toggleRememberEmail() }
                    }
                    Item { Layout.fillWidth: true }
                    B.Button {
                        objectName: "forgotButton"
                        flat: true
                        enabled: !ctl.loading
                        text: ctl.forgotText
                        font.family: Theme.fontFamily
                        font.capitalization: Font.MixedCase
                        contentItem: Text { text: parent.text; font: parent.font; color: "white"; opacity: parent.enabled ? 1 : 0.5 }
                        background: Item {}
                        onClicked: ctl.forgotPassword()
                    }
                }
                GradientButton {
                    objectName: "signInButton"
                    font.capitalization: Font.MixedCase
                    contentItem: Text { text: parent.text; font: parent.font; color: "white"; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    enabled: ctl.canSubmit
                    text: ctl.loading ? "" : ctl.signInText
                    onClicked: ctl.submit()
                    B.BusyIndicator {
                        anchors.centerIn: parent
                        width: 28; height: 28
                        running: ctl.loading
                        visible: ctl.loading
                    }
                }
                GlassButton {
                    objectName: "signUpButton"
                    font.capitalization: Font.MixedCase
                    contentItem: Text { text: parent.text; font: parent.font; color: "white"; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
                    Layout.fillWidth: true
                    text: ctl.signUpText
                    onClicked: App.navigator.push("register")
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: ctl.footnoteText
                    color: Theme.secondaryOnGlass
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
            }
        }
    }

    LanguageMenu {
        objectName: "languageMenu"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.top: parent.top
        anchors.topMargin: 45
        code: App.locale
        large: page.large
        onSelected: (code) => App.changeLanguage(code)
    }

    // The reset overlay: "Cancel" only hides it.
    Rectangle {
        objectName: "resetOverlay"
        visible: ctl.resetOverlay
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.3)
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: 180; height: 160; radius: 16
            color: Theme.dialogSurface
            Column {
                anchors.centerIn: parent
                spacing: 10
                B.BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: ctl.resetOverlay }
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: ctl.processingText; color: "white"; font.family: Theme.fontFamily }
                B.Button {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: ctl.cancelText
                    font.family: Theme.fontFamily
                    onClicked: ctl.cancelResetOverlay()
                }
            }
        }
    }

    ChangePasswordPopup {
        id: changePopup
        objectName: "changePasswordPopup"
        onCompleted: (result) => ctl.changePasswordFinished(result)
    }
}
