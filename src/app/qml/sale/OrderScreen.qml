import QtQuick
import QtQuick.Controls
import Rukvad

// The order on a phone-sized window (route "orders"): the numbered lines and the dock with
// the sums, back, save and pay.
Page {
    id: screen
    objectName: "orderScreen"
    background: GlassBackground {}
    readonly property bool narrow: width < 600

    readonly property OrderController controller: OrderController {
        session: App.session
        onQuantityPromptRequested: (title) => quantityPrompt.ask(title)
    }

    Text {
        objectName: "orderScreenEmpty"
        visible: !screen.controller.hasOrder
        anchors.centerIn: parent
        text: qsTr("No items")
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 18
    }

    ListView {
        id: lines
        objectName: "orderScreenLines"
        visible: screen.controller.hasOrder
        anchors.top: parent.top
        anchors.bottom: dock.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        anchors.topMargin: 56
        spacing: 8
        clip: true
        model: screen.controller.orderLines
        delegate: OrderLineRow { width: ListView.view.width; order: screen.controller }
    }

    Rectangle {
        id: dock
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        height: column.implicitHeight + 24
        radius: 24
        color: Qt.rgba(0.1, 0.35, 0.15, 0.85)
        border.color: Theme.glassBorder
        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            y: 12
            spacing: 6
            SumRow {
                //: Lao original; faithful translation. The lines' amount before discount
                label: qsTr("Sum")
                value: screen.controller.orderAmountText + "₭"
            }
            SumRow {
                //: Lao original; faithful translation
                label: qsTr("Discount")
                value: "0.₭"
            }
            SumRow {
                objectName: "orderScreenTotal"
                //: Lao original; faithful translation. What is to be paid
                label: qsTr("Total")
                value: screen.controller.orderTotalText + " ₭"
                bold: true
            }
            Row {
                spacing: 8
                width: parent.width
                readonly property int buttons: screen.narrow ? 3 : 2
                GlassButton {
                    visible: screen.narrow
                    width: (parent.width - 8 * (parent.buttons - 1)) / parent.buttons
                    //: Lao original; faithful translation
                    text: qsTr("Back")
                    onClicked: screen.controller.back()
                }
                GlassButton {
                    objectName: "saveButton"
                    width: (parent.width - 8 * (parent.buttons - 1)) / parent.buttons
                    //: Lao original; faithful translation. Saves the order
                    text: qsTr("Save")
                    enabled: !screen.controller.saving
                    onClicked: screen.controller.save()
                }
                GlassButton {
                    objectName: "payButton"
                    width: (parent.width - 8 * (parent.buttons - 1)) / parent.buttons
                    //: Lao original; faithful translation
                    text: qsTr("Pay")
                    palette.button: Theme.danger
                    // A save or a settlement runs: the button waits for it.
                    enabled: !screen.controller.saving
                    onClicked: screen.controller.pay()
                }
            }
        }
    }

    GlassIconButton {
        x: 12
        y: 8
        iconName: "back"
        onClicked: screen.controller.back()
    }

    component SumRow: Item {
        property string label
        property string value
        property bool bold: false
        width: parent ? parent.width : 0
        height: 26
        Text { text: parent.label; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 15; font.bold: parent.bold }
        Text {
            anchors.right: parent.right
            text: parent.value
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: parent.bold ? 18 : 15
            font.bold: parent.bold
        }
    }

    GlassIdDialog { id: quantityPrompt; order: screen.controller }
}
