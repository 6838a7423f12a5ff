import QtQuick
import QtQuick.Controls
import Rukvad

// A pill showing the current language; tapping it opens the three languages.
Item {
    id: languageMenu
    property string code: "lo"
    property bool large: false
    signal selected(string code)

    implicitWidth: pill.width
    implicitHeight: pill.height

    Rectangle {
        id: pill
        width: row.implicitWidth + (languageMenu.large ? 32 : 24)
        height: languageMenu.large ? 48 : 38
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.22)
        border.color: Qt.rgba(1, 1, 1, 0.4)

        Row {
            id: row
            anchors.centerIn: parent
            spacing: languageMenu.large ? 10 : 6
            Text { text: App.menuFlag(languageMenu.code); color: "white"; font.family: Theme.fontFamily; font.pixelSize: languageMenu.large ? 20 : 16; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: App.menuLabel(languageMenu.code)
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: languageMenu.large ? 18 : 14
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
            Text { text: "▾"; color: "white"; font.pixelSize: languageMenu.large ? 18 : 14; anchors.verticalCenter: parent.verticalCenter }
        }

        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: popup.open()
        }
        ToolTip.visible: area.containsMouse
        //: English original; faithful translation
        ToolTip.text: qsTr("Change language")
    }

    Menu {
        id: popup
        y: pill.height + 4
        Repeater {
            model: App.supportedLocales
            MenuItem {
                required property string modelData
                text: App.menuFlag(modelData) + "  " + App.menuLabel(modelData)
                font.family: Theme.fontFamily
                font.pixelSize: languageMenu.large ? 18 : 15
                indicator: Text {
                    visible: modelData === languageMenu.code
                    text: "✓"
                    color: "#1B5E20"
                    font.pixelSize: 18
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                }
                onTriggered: languageMenu.selected(modelData)
            }
        }
    }
}
