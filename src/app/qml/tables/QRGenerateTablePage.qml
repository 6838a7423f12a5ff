import QtQuick
import QtQuick.Controls
import Rukvad

// The table-order QR page: the ordering address the server gave for the table, as a QR code
// that customers scan at the table; printed on the receipt printers or shared as a picture.
Page {
    id: page
    objectName: "tableQrPage"
    required property string tableId
    required property string store
    background: GlassBackground {}

    readonly property TableQrController controller: TableQrController { session: App.session }
    Component.onCompleted: controller.openTable(tableId, store)

    // The card in its print layout, drawn once and handed to the printers.
    function printCard() {
        controller.clickCue()
        if (!controller.canPrint())
            return
        controller.printLayout = true
        Qt.callLater(() => {
            const grabbed = card.grabToImage((result) => {
                page.controller.printCard(result.image)
                page.controller.printLayout = false
            }, Qt.size(card.width * 3, card.height * 3))
            if (!grabbed) {
                page.controller.printCard()
                page.controller.printLayout = false
            }
        })
    }

    Item {
        id: bar
        width: parent.width
        height: 56
        GlassIconButton {
            objectName: "tableQrBack"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            iconName: "back"
            onClicked: page.controller.back()
        }
        Text {
            anchors.centerIn: parent
            //: English original; faithful translation. The page's title
            text: qsTr("ORDER QR")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
        }
        GlassIconButton {
            objectName: "tableQrPrint"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            iconName: "🖨"
            onClicked: page.printCard()
        }
    }

    Rectangle {
        id: card
        objectName: "tableQrCard"
        anchors.top: bar.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(page.width - 32, 360)
        height: column.implicitHeight + 40
        radius: 20
        // White while printing, so the paper gets black on white.
        color: page.controller.printLayout ? "white" : Theme.glassCard
        border.color: Theme.glassBorder

        Column {
            id: column
            anchors.fill: parent
            anchors.margins: 20
            spacing: 14

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                //: Lao original; faithful translation
                text: qsTr("Scan to order food")
                color: page.controller.printLayout ? "black" : "white"
                font.family: Theme.fontFamily
                font.pixelSize: page.controller.printLayout ? 22 : 20
                font.bold: !page.controller.printLayout
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(column.width, 260)
                height: width
                radius: 12
                color: "white"
                BusyIndicator {
                    objectName: "tableQrLoading"
                    anchors.centerIn: parent
                    running: page.controller.url === ""
                    visible: running
                }
                Image {
                    objectName: "tableQrCode"
                    anchors.fill: parent
                    anchors.margins: 8
                    smooth: false
                    fillMode: Image.PreserveAspectFit
                    source: page.controller.url === ""
                            ? "" : "image://qr/" + encodeURIComponent(page.controller.url)
                    opacity: status === Image.Ready ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 350 } }
                }
            }

            Row {
                visible: !page.controller.printLayout
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Repeater {
                    //: Lao original; faithful translation
                    model: [[qsTr("Table no."), page.controller.tableId],
                            //: Lao original; faithful translation
                            [qsTr("Amount"), page.controller.totalText]]
                    delegate: Rectangle {
                        required property var modelData
                        width: pill.implicitWidth + 24
                        height: 34
                        radius: 17
                        color: Qt.rgba(1, 1, 1, 0.18)
                        Text {
                            id: pill
                            anchors.centerIn: parent
                            text: modelData[0] + " " + modelData[1]
                            color: "white"
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                        }
                    }
                }
            }

            GradientButton {
                objectName: "tableQrShare"
                visible: !page.controller.printLayout
                anchors.horizontalCenter: parent.horizontalCenter
                //: Lao original; faithful translation
                text: qsTr("Share QR code")
                iconName: "⇪"
                enabled: page.controller.url !== ""
                onClicked: card.grabToImage((result) => page.controller.shareCard(result.image))
            }
            Text {
                visible: page.controller.printLayout
                anchors.horizontalCenter: parent.horizontalCenter
                //: Lao original; faithful translation. %1: the table's id
                text: qsTr("Table %1").arg(page.controller.tableId)
                color: "black"
                font.family: Theme.fontFamily
                font.pixelSize: 22
                font.bold: true
            }
        }
    }
}
