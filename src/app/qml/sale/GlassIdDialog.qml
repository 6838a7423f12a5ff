import QtQuick
import QtQuick.Controls
import Rukvad

// The quantity prompt: how many of a saved line to cancel. "ຕົກລົງ" answers the trimmed text
// once the field is not blank; "ຍົກເລີກ" answers nothing.
Popup {
    id: dialog
    objectName: "quantityPrompt"
    property string title
    required property OrderController order
    property bool answered: false

    function ask(text) {
        title = text
        field.text = ""
        error.visible = false
        answered = false
        open()
        field.forceActiveFocus()
    }
    function finish(answer) {
        answered = true
        close()
        dialog.order.answerQuantityPrompt(answer)
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width * 0.85 : 360, 420)
    modal: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }
    background: DialogSurface { radius: 20 }
    onClosed: if (!answered) dialog.order.answerQuantityPrompt("")

    Column {
        width: parent.width
        spacing: 14
        Row {
            spacing: 8
            Text { text: "🔑"; font.pixelSize: 20; color: "white" }
            Text {
                text: dialog.title
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
            }
        }
        AppTextField {
            id: field
            objectName: "quantityPromptField"
            width: parent.width
            //: Lao original; faithful translation
            placeholderText: qsTr("Quantity to cancel")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
        }
        Text {
            id: error
            visible: false
            //: English original; faithful translation. Shown when the field is left blank
            text: qsTr("Please enter your ID")
            color: "#FFCDD2"
            font.pixelSize: 12
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            GlassButton {
                //: Lao original; faithful translation
                text: qsTr("Cancel")
                onClicked: dialog.finish("")
            }
            GradientButton {
                objectName: "quantityPromptOk"
                //: Lao original; faithful translation
                text: qsTr("OK")
                onClicked: {
                    if (field.text.trim() === "") {
                        error.visible = true
                        return
                    }
                    dialog.finish(field.text.trim())
                }
            }
        }
    }
}
