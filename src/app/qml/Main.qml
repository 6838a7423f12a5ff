import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

ApplicationWindow {
    id: window
    width: 1280
    height: 800
    visible: true
    title: AppController.title
    color: "#F4FBF3"

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 96
            height: 96
            radius: 24
            color: "#4CAF50"
            Label {
                anchors.centerIn: parent
                text: "₭"
                color: "white"
                font.pixelSize: 52
                font.bold: true
            }
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: AppController.title
            font.pixelSize: 40
            font.bold: true
            color: "#1B5E20"
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "ລະບົບຂາຍໜ້າຮ້ານ"
            font.family: "Noto Sans Lao"
            font.pixelSize: 22
            color: "#2E7D32"
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: AppController.version
            color: "#607D8B"
        }
    }
}
