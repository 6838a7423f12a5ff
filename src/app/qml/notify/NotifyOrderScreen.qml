import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The kitchen lines still waiting to print, one card per order: drop a line or print it again.
Page {
    id: screen
    objectName: "notifyOrderScreen"
    readonly property alias controller: notify

    NotifyController { id: notify; session: App.session }

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.gradientStart }
            GradientStop { position: 1; color: Theme.gradientEnd }
        }
    }

    header: ToolBar {
        background: Rectangle { color: "transparent" }
        RowLayout {
            anchors.fill: parent
            GlassIconButton {
                objectName: "notifyOrderBack"
                iconName: "back"
                HoverHandler { id: backHover }
                ToolTip.visible: backHover.hovered
                //: Thai original "กลับ"; faithful translation
                ToolTip.text: qsTr("Back")
                onClicked: notify.back()
            }
            Text {
                Layout.fillWidth: true
                text: "Rukvad POS"
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 20
                font.bold: true
            }
        }
    }

    Text {
        objectName: "notifyOrderEmpty"
        anchors.centerIn: parent
        visible: notify.lineCount === 0
        //: Lao original "ຍັງບໍ່ມີລາຍການສັ່ງອາຫານໃໝ່"; faithful translation
        text: qsTr("No new food orders yet")
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 18
    }

    ListView {
        objectName: "notifyOrderGroups"
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        clip: true
        model: notify.orderGroups
        delegate: GlassPanel {
            required property var modelData
            width: ListView.view.width
            height: column.implicitHeight + 20
            ColumnLayout {
                id: column
                anchors.fill: parent
                anchors.margins: 10
                spacing: 6
                RowLayout {
                    Text { text: "🕒 " + modelData.createdAt; color: "white"; font.pixelSize: 14 }
                    Item { Layout.fillWidth: true }
                    Text {
                        //: Lao original "ໂຕ໋ະ %1"; faithful translation. %1: the table
                        text: "🍽 " + qsTr("Table %1").arg(modelData.sender)
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.bold: true
                    }
                }
                Repeater {
                    model: modelData.lines
                    delegate: RowLayout {
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 8
                        GlassIconButton {
                            objectName: "dropLine_" + modelData.key
                            iconName: "close"
                            onClicked: notify.dropLine(modelData.key)
                        }
                        GlassIconButton {
                            objectName: "printLine_" + modelData.key
                            iconName: "🖨"
                            enabled: !notify.requeueing
                            onClicked: notify.printAgain(modelData.key)
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            Text {
                                text: modelData.text
                                color: "white"
                                font.family: Theme.fontFamily
                                font.pixelSize: 16
                            }
                            Text {
                                visible: modelData.remark.length > 0
                                text: "- " + modelData.remark
                                color: "white"
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                            }
                        }
                    }
                }
            }
        }
    }
}
