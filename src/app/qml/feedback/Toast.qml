import QtQuick
import Rukvad

// One toast: placed by kind, removed by its own timer after its lifetime.
Item {
    id: toast
    property string kind: "custom"
    property string message
    property string icon: "warning"

    readonly property bool isBar: kind === "global"
    readonly property bool isResult: kind === "saved" || kind === "notSaved"
    readonly property bool isSuccess: kind === "success"
    readonly property int lifetime: FeedbackController.toastLifetime(kind)

    anchors.fill: parent

    Rectangle {
        id: box
        objectName: "toastBox"
        readonly property real maxWidth: toast.isResult ? Math.min(380, toast.width - 40) : toast.width - 40
        width: toast.isBar ? toast.width - 40 : Math.min(content.implicitWidth + 40, maxWidth)
        height: content.implicitHeight + 24
        x: (toast.width - width) / 2
        y: toast.kind === "top" ? 60
           : toast.width > 0 ? toast.height - height - (toast.kind === "topCustom" ? 60 : toast.isBar ? 10 : 40) : 0
        radius: toast.isBar ? 12 : toast.isResult ? height / 2 : 16
        color: toast.isBar ? Qt.rgba(0.9, 0.22, 0.21, 0.7) : Theme.danger
        gradient: toast.isResult || toast.isSuccess ? resultGradient : null

        Gradient {
            id: resultGradient
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: toast.kind === "notSaved" ? "#E74C3C" : "#1ABC9C" }
            GradientStop { position: 1; color: toast.kind === "notSaved" ? "#C0392B" : "#2ECC71" }
        }

        Row {
            id: content
            anchors.centerIn: parent
            width: Math.min(implicitWidth, box.maxWidth - 40)
            spacing: 10
            Icon {
                visible: !toast.isBar && toast.icon.length > 0
                name: toast.icon
                size: 22
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: toast.message
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 15
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                width: Math.min(implicitWidth, box.maxWidth - 80)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Timer { running: true; interval: toast.lifetime; onTriggered: toast.destroy() }
}
