import QtQuick
import Rukvad

// The large screen's side bar: home, customers, receipts and settings; the selected icon is
// green on a light green square.
Rectangle {
    id: bar
    required property SalePageController page
    property int selected: 0
    width: 80
    color: Qt.rgba(1, 1, 1, 0.10)

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        spacing: 16
        Repeater {
            model: [
                { glyph: "⌂", name: "sideHome" },
                { glyph: "👥", name: "sidePeople" },
                { glyph: "🧾", name: "sideReceipts" },
                { glyph: "⚙", name: "sideSettings" }
            ]
            delegate: Rectangle {
                required property var modelData
                required property int index
                objectName: modelData.name
                width: 56
                height: 56
                radius: 14
                color: bar.selected === index ? Qt.rgba(0.78, 0.90, 0.79, 1) : "transparent"
                Text {
                    anchors.centerIn: parent
                    text: modelData.glyph
                    font.pixelSize: 26
                    color: bar.selected === index ? Theme.seed : "white"
                }
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: {
                        switch (index) {
                        case 0: bar.page.openRoute(""); bar.selected = 0; break
                        case 1: bar.page.openRoute("filtercustomer"); break
                        case 2: bar.page.loadDataSaleReceiptLater(); break
                        case 3: bar.page.openRoute("setting"); break
                        }
                    }
                }
            }
        }
    }
}
