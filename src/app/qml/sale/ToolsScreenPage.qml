import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The sale screen's tools as a bottom sheet on dark green: the current customer, the paid
// receipts, the cash drawer and the printer setup.
Popup {
    id: sheet
    objectName: "toolsSheet"
    readonly property ReceiptListController controller: ReceiptListController {
        id: tools
        session: App.session
        onCloseRequested: sheet.close()
    }

    readonly property var rows: [
        { name: "toolsCustomer", icon: "👤", title: tools.customerTitle, subtitle: tools.customerSubtitle },
        //: th "พิมพ์ใบเสร็จคืนเงิน", lo "ພິມບິນຮັບເງິນຄືນ"
        { name: "toolsReceipts", icon: "🧾", title: qsTr("Print refund receipt"),
          //: th "รายการบิลที่ชำระแล้ว", lo "ລາຍການບິນທີ່ຮັບເງິນ"
          subtitle: qsTr("Paid receipts") },
        //: Lao original "ເປິດລີ້ນຊັບເກັບເງິນ"; faithful translation
        { name: "toolsDrawer", icon: "🗄", title: qsTr("Open the cash drawer"), subtitle: "Open Cash drawer" },
        //: Lao original "ຕັ້ງຄ່າເຄືອງພິມ"; faithful translation
        { name: "toolsPrinters", icon: "🖨", title: qsTr("Printer settings"), subtitle: "Setting Printer" }
    ]

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 400
    height: column.implicitHeight + 36
    modal: true
    padding: 0
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.35) }
    background: Rectangle {
        color: "#388E3C"
        radius: 24
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
    }

    ColumnLayout {
        id: column
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 24, 640)
        spacing: 6

        Rectangle { Layout.alignment: Qt.AlignHCenter; width: 44; height: 5; radius: 3; color: "#BDBDBD" }

        Repeater {
            // A fixed model: the rows' texts change (the language, the customer) without the
            // delegates being made again while the sheet is closed, which Qt Quick Layouts
            // does not survive at the next resize.
            model: 4 // the rows of sheet.rows
            delegate: Rectangle {
                required property int index
                readonly property var modelData: sheet.rows[index]
                objectName: modelData.name
                Layout.fillWidth: true
                height: 64
                radius: 14
                color: tap.pressed ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(1, 1, 1, 0.08)
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 12
                    Rectangle {
                        width: 42; height: 42; radius: 12
                        color: Qt.rgba(1, 1, 1, 0.18)
                        Text { anchors.centerIn: parent; text: modelData.icon; font.pixelSize: 20 }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            text: modelData.title
                            color: "white"
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                            font.bold: true
                        }
                        Text {
                            Layout.fillWidth: true
                            text: modelData.subtitle
                            color: Theme.secondaryOnGlass
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                        }
                    }
                    Text { text: "›"; color: "white"; font.pixelSize: 24 }
                }
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    id: tap
                    onTapped: sheet.activate(index)
                }
            }
        }
    }

    function activate(row) {
        if (row === 0) {
            close()
            tools.chooseCustomer()
        } else if (row === 1) {
            tools.openReceipts()
        } else if (row === 2) {
            tools.openCashDrawer()
        } else {
            tools.openPrinterSetup()
        }
    }
}
