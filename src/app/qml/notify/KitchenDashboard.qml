import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// A demonstration kitchen board: sample orders made when it opens, filtered by status, each
// with its items, its age and the share of its estimated time already gone.
Page {
    id: board
    objectName: "kitchenDashboard"
    readonly property alias controller: notify
    property string status: "queue"
    property date now: new Date()
    property var orders: []

    NotifyController { id: notify; session: App.session }

    readonly property var statuses: ({
        //: Thai original "เข้าคิว"; faithful translation
        "queue": { label: qsTr("In queue"), icon: "🕒", colour: "#FFB300" },
        //: Thai original "กำลังทำ"; faithful translation
        "cooking": { label: qsTr("Cooking"), icon: "🔥", colour: "#E53935" },
        //: Thai original "เสร็จแล้ว"; faithful translation
        "ready": { label: qsTr("Ready"), icon: "✔", colour: "#43A047" }
    })

    Component.onCompleted: {
        const minutesAgo = (m) => new Date(Date.now() - m * 60000)
        orders = [
            { number: 101, table: "T1", status: "queue", created: minutesAgo(2), etd: 12,
              items: [{ name: "ເຝີ", qty: 2, note: "ບໍ່ໃສ່ຜັກ", tag: "ອາຫານ" }, { name: "ກາເຟ", qty: 1, note: "", tag: "ເຄື່ອງດື່ມ" }] },
            { number: 102, table: "T3", status: "cooking", created: minutesAgo(7), etd: 15,
              items: [{ name: "ເຂົ້າຜັດ", qty: 1, note: "ເຜັດ", tag: "ອາຫານ" }] },
            { number: 103, table: "T5", status: "queue", created: minutesAgo(4), etd: 10,
              items: [{ name: "ຕຳໝາກຫຸ່ງ", qty: 1, note: "", tag: "ອາຫານ" }, { name: "ນ້ຳ", qty: 3, note: "", tag: "ເຄື່ອງດື່ມ" }] },
            { number: 104, table: "T2", status: "ready", created: minutesAgo(18), etd: 15,
              items: [{ name: "ລາບ", qty: 1, note: "", tag: "ອາຫານ" }] }
        ]
    }

    Timer { interval: 1000; running: board.visible; repeat: true; onTriggered: board.now = new Date() }

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: "#1B5E20" }
            GradientStop { position: 1; color: "#388E3C" }
        }
    }

    header: ToolBar {
        background: Rectangle { color: "transparent" }
        RowLayout {
            anchors.fill: parent
            GlassIconButton {
                objectName: "kitchenBack"
                iconName: "back"
                HoverHandler { id: backHover }
                ToolTip.visible: backHover.hovered
                //: Thai original "กลับ"; faithful translation
                ToolTip.text: qsTr("Back")
                onClicked: notify.back()
            }
            Text { text: "☰"; color: "white"; font.pixelSize: 20 }
            Text {
                Layout.fillWidth: true
                //: English original; faithful translation
                text: qsTr("Kitchen Display")
                color: "white"
                font.pixelSize: 20
                font.bold: true
            }
            Text {
                objectName: "kitchenClock"
                text: Qt.formatTime(board.now, "HH:mm")
                color: "white"
                font.pixelSize: 20
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Row {
            spacing: 8
            Repeater {
                //: Thai original "ทั้งหมด"; faithful translation
                model: [{ key: "all", label: qsTr("All") }, { key: "queue", label: board.statuses.queue.label },
                        { key: "cooking", label: board.statuses.cooking.label }, { key: "ready", label: board.statuses.ready.label }]
                delegate: Rectangle {
                    required property var modelData
                    objectName: "kitchenChip_" + modelData.key
                    width: label.implicitWidth + 24
                    height: 36
                    radius: 18
                    color: board.status === modelData.key ? "white" : Qt.rgba(1, 1, 1, 0.2)
                    Text {
                        id: label
                        anchors.centerIn: parent
                        text: modelData.label
                        color: board.status === modelData.key ? "#1B5E20" : "white"
                        font.pixelSize: 14
                    }
                    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: board.status = modelData.key }
                }
            }
        }

        GridView {
            id: grid
            objectName: "kitchenGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            readonly property int columns: width > 1400 ? 4 : width > 1000 ? 3 : width > 700 ? 2 : 1
            cellWidth: width / columns
            cellHeight: cellWidth / 1.15
            model: board.orders.filter((o) => board.status === "all" || o.status === board.status)
            delegate: Item {
                required property var modelData
                width: grid.cellWidth
                height: grid.cellHeight
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 8
                    radius: 16
                    color: Qt.rgba(1, 1, 1, 0.14)
                    border.color: Qt.rgba(1, 1, 1, 0.3)
                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 6
                        RowLayout {
                            Text { text: "#" + modelData.number; color: "white"; font.pixelSize: 20; font.bold: true }
                            Text { text: modelData.table; color: "white"; font.pixelSize: 16 }
                            Item { Layout.fillWidth: true }
                            Rectangle {
                                radius: 10
                                height: 24
                                width: pill.implicitWidth + 16
                                color: board.statuses[modelData.status].colour
                                Text {
                                    id: pill
                                    anchors.centerIn: parent
                                    text: board.statuses[modelData.status].icon + " " + board.statuses[modelData.status].label
                                    color: "white"
                                    font.pixelSize: 12
                                }
                            }
                            Text { text: "▣"; color: "white"; font.pixelSize: 18 }
                        }
                        Repeater {
                            model: modelData.items
                            delegate: Text {
                                required property var modelData
                                Layout.fillWidth: true
                                text: "x" + modelData.qty + "  " + modelData.name
                                      + (modelData.note ? "  (" + modelData.note + ")" : "") + "  · " + modelData.tag
                                color: "white"
                                elide: Text.ElideRight
                                font.family: Theme.fontFamily
                                font.pixelSize: 15
                            }
                        }
                        Item { Layout.fillHeight: true }
                        RowLayout {
                            Text { text: "⏱"; color: "white" }
                            Text {
                                text: notify._formatAgo(modelData.created, board.now)
                                color: "white"
                                font.pixelSize: 13
                            }
                            Item { Layout.fillWidth: true }
                            Text { text: "ETD " + modelData.etd + "m"; color: "white"; font.pixelSize: 13 }
                        }
                        ProgressBar {
                            Layout.fillWidth: true
                            from: 0
                            to: 1
                            value: Math.max(0, Math.min(1, (board.now - modelData.created) / 1000 / (modelData.etd * 60)))
                        }
                    }
                }
            }
        }
    }
}
