import QtQuick
import Rukvad

// A table's card: the table picture, "ໂຕ໋ະ:" and its id, its state and its guests, in the
// state's colour (free green, seated yellow, bill asked red).
Rectangle {
    id: card
    required property var table
    signal tapped()

    objectName: "tableCard_" + table.id
    readonly property color tint: table.kind === "free" ? "#B9F6CA"
                                : table.kind === "seated" ? "#FFEB3B" : "#FF8A80"
    radius: 16
    // A dark glass under the coloured text, so the state reads on the green background.
    color: Qt.rgba(0.05, 0.2, 0.08, 0.35)
    border.width: 1
    border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.8)

    Column {
        anchors.centerIn: parent
        spacing: 4
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "🍽"
            font.pixelSize: 32
            opacity: card.table.kind === "free" ? 0.2 : 0.6
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            //: Lao original; faithful translation. %1: the table's id
            text: qsTr("Table:%1").arg(card.table.id)
            color: card.tint
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.table.statusText
            color: card.tint
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            //: Lao original; faithful translation. %1: the number of guests
            text: qsTr("%1 people").arg(card.table.peple)
            color: Theme.secondaryOnGlass
            font.family: Theme.fontFamily
            font.pixelSize: 10
        }
    }
    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: card.tapped() }
}
