import QtQuick
import QtQuick.Controls
import Rukvad

// "ຕັ້ງຄ່າລະບົບ": the shop's three switches. Switching the bank QR on opens the server's bank
// settings; switching it off tells the server.
Page {
    id: screen
    objectName: "setSystemPage"
    readonly property alias controller: system
    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: "#43A047" }
            GradientStop { position: 1; color: "#1B5E20" }
        }
    }

    SystemSettingsController {
        id: system
        session: App.session
        onBankQrSettingsRequested: (mcid, mcc) => bankSettings.openWith(mcid, mcc)
    }

    GlassAppBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        //: Lao original; faithful translation
        title: qsTr("System settings")
        onBack: App.navigator.pop()
        // The page has no fields of its own: the action checks nothing and changes nothing.
        GlassIconButton { objectName: "systemPageAction"; iconName: "check" }
    }

    GlassCard {
        anchors.top: bar.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 720)
        height: switches.implicitHeight + 24

        Column {
            id: switches
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 6

            SettingSwitch {
                objectName: "tableModeSwitch"
                width: parent.width
                //: Lao original; faithful translation
                label: qsTr("My shop has seating tables")
                checked: system.tableMode
                onToggled: system.toggleTableMode()
            }
            SettingSwitch {
                objectName: "confirmPrintSwitch"
                width: parent.width
                //: Lao original; faithful translation
                label: qsTr("Confirm before printing orders")
                checked: system.confirmPrint
                onToggled: system.toggleConfirmPrint()
            }
            SettingSwitch {
                objectName: "bankQrSwitch"
                width: parent.width
                //: Lao original; faithful translation
                label: qsTr("Connect the bank QR system")
                details: system.bankQr ? ["MCID:" + system.mcid, "MCC:" + system.mcc] : []
                checked: system.bankQr
                enabled: !system.switchingOff
                onToggled: system.toggleBankQr()
            }
        }
    }

    EvqrSettingsPopup { id: bankSettings; objectName: "systemBankQrPopup"; target: "server" }
}
