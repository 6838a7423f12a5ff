import QtQuick
import QtQuick.Controls
import QtMultimedia
import Rukvad

// The code scanner as a bottom sheet over three quarters of the screen. With a camera it shows
// the camera's view and reads the first QR code or barcode in it; without one it says so and
// takes the code typed instead. A code read or typed calls codeRead once and closes.
Popup {
    id: sheet
    objectName: "scannerSheet"
    signal codeRead(string code)

    readonly property bool hasCamera: devices.videoInputs.length > 0
    // Where the scan line is, as a share of the sheet's height.
    property real scanPosition: 0.2

    function deliver(code) {
        typed.text = ""
        close()
        if (code !== "")
            codeRead(code)
    }

    MediaDevices { id: devices }

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 360
    height: parent ? parent.height * 0.75 : 480
    padding: 0
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    // Rounded at the top only: the bottom corners run past the screen's edge.
    background: Item {
        clip: true
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: -24
            radius: 24
            color: Qt.rgba(0.05, 0.2, 0.08, 0.96)
        }
    }
    enter: Transition { NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 0; duration: 200 } }
    onClosed: typed.text = ""

    SequentialAnimation on scanPosition {
        running: sheet.visible
        loops: Animation.Infinite
        NumberAnimation { from: 0.2; to: 0.7; duration: 2000; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 0.7; to: 0.2; duration: 2000; easing.type: Easing.InOutQuad }
    }

    contentItem: Item {
        clip: true

        // The camera runs only while the sheet is open; a new reader each time it opens.
        Loader {
            objectName: "scannerCamera"
            anchors.fill: parent
            active: sheet.hasCamera && sheet.visible
            sourceComponent: Item {
                CaptureSession {
                    camera: Camera { active: true }
                    videoOutput: view
                }
                VideoOutput {
                    id: view
                    anchors.fill: parent
                    fillMode: VideoOutput.PreserveAspectCrop
                }
                CodeReader {
                    videoSink: view.videoSink
                    onCodeRead: (code) => sheet.deliver(code)
                }
            }
        }

        Text {
            objectName: "scannerCaption"
            anchors.top: parent.top
            anchors.topMargin: 28
            anchors.horizontalCenter: parent.horizontalCenter
            //: English original; faithful translation
            text: qsTr("Scan QR code/Barcode")
            color: "white"
            style: Text.Outline
            styleColor: Qt.rgba(0, 0, 0, 0.4)
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
        }

        Rectangle {
            objectName: "scannerLine"
            x: 40
            width: parent.width - 80
            height: 50
            y: parent.height * sheet.scanPosition - height / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(0.27, 0.54, 1, 0) }
                GradientStop { position: 0.5; color: Qt.rgba(0.27, 0.54, 1, 0.55) }
                GradientStop { position: 1.0; color: Qt.rgba(0.27, 0.54, 1, 0) }
            }
        }

        Column {
            anchors.centerIn: parent
            spacing: 18
            visible: !sheet.hasCamera
            Text {
                objectName: "scannerNoCamera"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("No camera is available on this device")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                AppTextField {
                    id: typed
                    objectName: "scannerTyped"
                    width: Math.min(sheet.width - 140, 260)
                    //: English original; faithful translation
                    placeholderText: qsTr("Type the code")
                    onAccepted: sheet.deliver(text.trim())
                }
                GlassButton {
                    objectName: "scannerTypedOk"
                    //: English original; faithful translation
                    text: qsTr("OK")
                    enabled: typed.text.trim() !== ""
                    onClicked: sheet.deliver(typed.text.trim())
                }
            }
        }

        GlassButton {
            objectName: "scannerCancel"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Cancel")
            onClicked: sheet.deliver("")
        }
    }
}
