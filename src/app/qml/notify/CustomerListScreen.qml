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

        Flow {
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
                    id: card
                    required property var modelData
                    objectName: "notifyCard_" + modelData.key
                    width: ListView.view ? ListView.view.width : 0
                    // As tall as what it holds: a long message wraps instead of spilling.
                    height: body.implicitHeight + 24
                    radius: 16
                    color: content.cardColour(modelData.kind)
                    ColumnLayout {
                        id: body
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 6
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            Text {
                                Layout.fillWidth: true
                                text: "🕒 " + card.modelData.time
                                elide: Text.ElideRight
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                            }
                            Button {
                                objectName: "notifyConfirm_" + card.modelData.key
                                // Never wider than half the card; a long label wraps inside.
                                Layout.maximumWidth: body.width / 2
                                //: Lao original "ກົດຢືນຢັນ"; faithful translation
                                text: qsTr("Confirm")
                                font.family: Theme.fontFamily
                                contentItem: Text {
                                    text: parent.text
                                    font: parent.font
                                    color: "white"
                                    wrapMode: Text.Wrap
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                                background: Rectangle {
                                    implicitHeight: 36
                                    radius: 12
                                    color: parent.down ? "#1B5E20" : Theme.success
                                }
                                onClicked: content.notify.confirm(card.modelData.key)
                            }
                        }
                        Text {
                            objectName: "notifyMessage"
                            Layout.fillWidth: true
                            text: "🔔 " + card.modelData.message
                            wrapMode: Text.Wrap
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                        }
                        Text {
                            objectName: "notifyTable"
                            Layout.fillWidth: true
                            text: "🍽 " + card.modelData.table
                            elide: Text.ElideRight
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
