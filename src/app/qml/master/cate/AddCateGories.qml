import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The categories sheet, over the editor: choose the product's category; add, rename,
// recolour or delete categories. Green while adding, red-purple while editing.
Popup {
    id: sheet
    objectName: "categoriesSheet"
    readonly property CategoriesController controller: CategoriesController {
        session: App.session
        onCloseRequested: sheet.close()
    }
    readonly property bool editing: controller.mode === "edit"

    parent: Overlay.overlay
    modal: true
    width: parent ? parent.width : 400
    height: parent ? parent.height * 0.9 : 600
    y: parent ? parent.height - height : 0
    padding: 16
    background: Rectangle {
        radius: 24
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: sheet.editing ? "#AF4C61" : "#4CAF50" }
            GradientStop { position: 1; color: sheet.editing ? "#8C3479" : "#5DCA60" }
        }
        Rectangle { width: 48; height: 5; radius: 3; color: Qt.rgba(1, 1, 1, 0.5); anchors.horizontalCenter: parent.horizontalCenter; y: 8 }
        Text {
            visible: sheet.editing
            anchors.centerIn: parent
            rotation: -30
            //: Lao original; faithful translation
            text: qsTr("Edit")
            color: Qt.rgba(1, 1, 1, 0.10)
            font.family: Theme.fontFamily
            font.pixelSize: 120
            font.bold: true
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 12
        spacing: 10

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Text {
                anchors.centerIn: parent
                visible: sheet.controller.categories.length === 0
                //: Lao original; faithful translation
                text: qsTr("No category data")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }
            ListView {
                objectName: "categoryList"
                anchors.fill: parent
                spacing: 8
                clip: true
                model: sheet.controller.categories
                delegate: Item {
                    id: row
                    objectName: "categoryRow"
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    height: 72

                    SwipeRow {
                        id: swipeRow
                        objectName: "categorySwipe"
                        anchors.left: parent.left
                        anchors.right: more.left
                        anchors.rightMargin: 6
                        height: parent.height
                        onClicked: sheet.controller.select(row.index)
                        onPressAndHold: sheet.openRowMenu(row.index, null)
                        onContextMenuRequested: sheet.openRowMenu(row.index, null)
                        actions: [
                            SwipeAction {
                                objectName: "categoryEdit"
                                width: swipeRow.width * 0.2
                                height: swipeRow.height
                                colour: "#1B5E20"
                                //: Lao original; faithful translation
                                text: qsTr("Edit")
                                onClicked: { swipeRow.close(); sheet.controller.startEdit(row.index) }
                            },
                            SwipeAction {
                                objectName: "categoryPrinterAction"
                                width: swipeRow.width * 0.2
                                height: swipeRow.height
                                colour: "#1565C0"
                                //: Thai, Lao and English original
                                text: qsTr("Printer")
                                onClicked: { swipeRow.close(); sheet.openPrinters(row.index) }
                            },
                            SwipeAction {
                                objectName: "categoryDelete"
                                width: swipeRow.width * 0.2
                                height: swipeRow.height
                                colour: Theme.danger
                                //: Lao original; faithful translation
                                text: qsTr("Delete")
                                onClicked: { swipeRow.close(); sheet.controller.remove(row.index) }
                            }
                        ]
                        GlassCard {
                            anchors.fill: parent
                            Row {
                                anchors.fill: parent
                                leftPadding: 10
                                spacing: 12
                                Rectangle {
                                    width: 40; height: 40; radius: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: row.modelData.color
                                    Icon {
                                        anchors.centerIn: parent
                                        name: "check"
                                        size: 20
                                        color: sheet.controller.selectedIndex === row.index ? "white" : row.modelData.color
                                    }
                                }
                                Column {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: swipeRow.width - 80
                                    Text { width: parent.width; elide: Text.ElideRight; text: row.modelData.name; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 15; font.bold: true }
                                    //: Lao original; faithful translation. A fixed line of every category row
                                    Text { text: qsTr("Count: 1 item"); color: Theme.secondaryOnGlass; font.family: Theme.fontFamily; font.pixelSize: 12 }
                                    Text {
                                        objectName: "categoryPrinter"
                                        width: parent.width
                                        elide: Text.ElideRight
                                        visible: row.modelData.printer.length > 0
                                        //: Thai, Lao and English original. %1: the printer's name
                                        text: qsTr("Printer: %1").arg(row.modelData.printer)
                                        color: Theme.secondaryOnGlass
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 12
                                    }
                                }
                            }
                        }
                    }
                    GlassIconButton {
                        id: more
                        objectName: "categoryMore"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        iconName: "⋮"
                        onClicked: sheet.openRowMenu(row.index, more)
                    }
                }
            }
        }

        Rectangle {
            objectName: "categoryNameError"
            Layout.fillWidth: true
            visible: sheet.controller.nameError.length > 0
            implicitHeight: nameErrorText.implicitHeight + 16
            radius: 12
            color: "#C62828"
            Text {
                id: nameErrorText
                anchors.fill: parent
                anchors.margins: 8
                text: sheet.controller.nameError
                wrapMode: Text.WordWrap
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            GlassButton {
                objectName: "categoryDockBack"
                //: Lao original; faithful translation
                text: sheet.editing ? qsTr("Clear") : qsTr("Back")
                iconName: sheet.editing ? "close" : "back"
                onClicked: sheet.editing ? sheet.controller.clearDock() : sheet.controller.close()
            }
            AppTextField {
                objectName: "categoryName"
                Layout.fillWidth: true
                leftPadding: 44
                text: sheet.controller.name
                //: Lao original; faithful translation
                placeholderText: qsTr("Enter the category name")
                onTextEdited: sheet.controller.name = text
                Rectangle {
                    objectName: "categoryPalette"
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28; height: 28; radius: 14
                    color: sheet.controller.color
                    border.width: 1
                    border.color: Qt.rgba(0, 0, 0, 0.3)
                    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: colours.open() }
                }
            }
            GlassButton {
                objectName: "categorySave"
                //: Lao original; faithful translation
                text: qsTr("Save")
                iconName: sheet.editing ? "✎" : "＋"
                enabled: !sheet.controller.busy
                onClicked: sheet.controller.save()
            }
        }
    }

    function openColours() { colours.open() }
    // A row's actions in a menu, for a mouse (its "⋮" button, a right click) and a long press:
    // beside the button, else at the pointer.
    function openRowMenu(index, from) {
        rowMenu.row = index
        if (from)
            rowMenu.popup(from, 0, from.height)
        else
            rowMenu.popup()
    }

    Menu {
        id: rowMenu
        objectName: "categoryMenu"
        property int row: -1
        MenuItem {
            objectName: "categoryMenuEdit"
            //: Lao original; faithful translation
            text: qsTr("Edit")
            onTriggered: sheet.controller.startEdit(rowMenu.row)
        }
        MenuItem {
            objectName: "categoryMenuPrinter"
            //: Thai, Lao and English original
            text: qsTr("Printer")
            onTriggered: sheet.openPrinters(rowMenu.row)
        }
        MenuItem {
            objectName: "categoryMenuDelete"
            //: Lao original; faithful translation
            text: qsTr("Delete")
            onTriggered: sheet.controller.remove(rowMenu.row)
        }
    }
    function openPrinters(index) {
        categoryPrinters.row = index
        categoryPrinters.openWith(controller.categories[index].printer)
    }

    // The kitchen printer of a whole category: its products move to the printer chosen.
    PrinterListScreen {
        id: categoryPrinters
        objectName: "categoryPrinterSheet"
        property int row: -1
        onChosen: (name) => sheet.controller.setCategoryPrinter(row, name)
    }

    Popup {
        id: colours
        objectName: "categoryColours"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: 16
        background: Rectangle { radius: 20; color: Theme.dialogSurface }
        Column {
            spacing: 12
            Text {
                //: Lao original; faithful translation
                text: qsTr("Choose a colour")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 17
                font.bold: true
            }
            Grid {
                columns: 5
                spacing: 10
                Repeater {
                    model: sheet.controller.palette()
                    delegate: Rectangle {
                        required property var modelData
                        width: 40; height: 40; radius: 20
                        color: modelData
                        border.width: Qt.colorEqual(sheet.controller.color, modelData) ? 3 : 1
                        border.color: "white"
                        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: sheet.controller.color = parent.modelData }
                    }
                }
            }
        }
    }
}
