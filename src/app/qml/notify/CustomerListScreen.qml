import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The customers' requests: a filter bar and one card per notification, coloured by kind,
// each with its confirm button.
Item {
    id: content
    required property NotifyController notify

    readonly property var chips: [
        //: Lao original "ທັງໝົດ"; faithful translation
        { key: "all", label: qsTr("All") },
        //: Lao original "ເອີ້ນພະນັກງານ"; faithful translation
        { key: "callstaff", label: qsTr("Call staff") },
        //: Lao original "ຕາມອາຫານ"; faithful translation
        { key: "myorder", label: qsTr("Food follow-up") },
        //: Lao original "ເຊັກບິນ"; faithful translation
        { key: "bill", label: qsTr("Check bill") }
    ]

    function cardColour(kind) {
        return kind === "myorder" ? "#BBDEFB" : kind === "bill" ? "#F8BBD0"
             : kind === "bank" ? "#D1C4E9" : "white"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Row {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: content.chips
                delegate: Rectangle {
                    required property var modelData
                    objectName: "notifyChip_" + modelData.key
                    width: chipText.implicitWidth + 24
                    height: 36
                    radius: 18
                    color: content.notify.filter === modelData.key ? "white" : Qt.rgba(1, 1, 1, 0.2)
                    Text {
                        id: chipText
                        anchors.centerIn: parent
                        text: modelData.label
                        color: content.notify.filter === modelData.key ? Theme.success : "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: content.notify.filter = modelData.key }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Text {
                objectName: "notifyListEmpty"
                anchors.centerIn: parent
                visible: content.notify.notificationCount === 0
                //: Lao original "ບໍ່ມີ ແຈ້ງເຕືອນ"; faithful translation
                text: qsTr("No notifications")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 18
            }
            ListView {
                objectName: "notifyList"
                anchors.fill: parent
                spacing: 10
                clip: true
                model: content.notify.notifications
                delegate: Rectangle {
                    required property var modelData
                    width: ListView.view.width
                    height: 110
                    radius: 16
                    color: content.cardColour(modelData.kind)
                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 12
                        RowLayout {
                            Text { text: "🕒 " + modelData.time; font.pixelSize: 14 }
                            Item { Layout.fillWidth: true }
                            Button {
                                objectName: "notifyConfirm_" + modelData.key
                                //: Lao original "ກົດຢືນຢັນ"; faithful translation
                                text: qsTr("Confirm")
                                font.family: Theme.fontFamily
                                onClicked: content.notify.confirm(modelData.key)
                            }
                        }
                        Text {
                            text: "🔔 " + modelData.message
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                        }
                        Text {
                            text: "🍽 " + modelData.sender
                            font.family: Theme.fontFamily
                            font.pixelSize: 18
                            font.bold: true
                        }
                    }
                }
            }
        }
    }
}
