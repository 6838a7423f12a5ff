import QtQuick
import Rukvad

// One line of the order; the divider between saved and new lines is a line of text only.
Item {
    id: row
    required property int index
    required property string name
    required property string qtyText
    required property string totalText
    required property string remark
    required property bool isDivider
    required property int number
    property bool compact: false
    required property OrderController order
    height: isDivider ? 28 : body.implicitHeight + 16

    Text {
        visible: row.isDivider
        anchors.centerIn: parent
        //: Lao original; faithful translation. Above the lines not saved yet
        text: qsTr("--- New items ---")
        color: Theme.secondaryOnGlass
        font.family: Theme.fontFamily
        font.pixelSize: 13
    }

    Rectangle {
        visible: !row.isDivider
        anchors.fill: parent
        radius: 12
        color: Theme.glassCard
        border.color: Theme.glassBorder
        Column {
            id: body
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 8
            y: 8
            spacing: 4
            Item {
                width: parent.width
                height: nameText.implicitHeight
                Text {
                    id: nameText
                    width: parent.width - totalText.implicitWidth - 8
                    text: row.compact ? row.name : row.number + ". " + row.name
                    color: "white"
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                Text {
                    id: totalText
                    anchors.right: parent.right
                    text: row.totalText
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.bold: true
                }
            }
            Text {
                visible: row.compact && row.remark !== ""
                //: English original; faithful translation. %1: the line's remark
                text: qsTr("Note: %1").arg(row.remark)
                color: Theme.secondaryOnGlass
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
            Item {
                width: parent.width
                height: 32
                Row {
                    spacing: 6
                    SmallButton { objectName: "deleteLine"; glyph: "🗑"; onTapped: row.order.removeLine(row.index) }
                    SmallButton { glyph: row.compact ? "%" : "✎" }
                    SmallButton { glyph: row.compact ? "✎" : "🔗" }
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 28
                    width: qty.implicitWidth + 16
                    radius: row.compact ? 0 : 14
                    color: row.compact ? "transparent" : Qt.rgba(1, 1, 1, 0.2)
                    Text {
                        id: qty
                        objectName: "lineQty"
                        anchors.centerIn: parent
                        text: row.compact ? "x " + row.qtyText : row.qtyText
                        font.underline: row.compact
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: row.order.editQuantity(row.index) }
                }
            }
        }
    }

    component SmallButton: Rectangle {
        property string glyph
        signal tapped()
        width: 30
        height: 30
        radius: 15
        color: Qt.rgba(1, 1, 1, 0.18)
        Text { anchors.centerIn: parent; text: parent.glyph; font.pixelSize: 14; color: "white" }
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: parent.tapped() }
    }
}
