import QtQuick
import QtQuick.Layouts
import ZavoDesk

EditorForm {
    id: root

    required property ReminderPageModel page

    stackName: "ReminderStack"
    loading: page.loading.active

    FormButton {
        objectName: "customerRow"
        captionName: "CustomerText"
        caption: Lang.text("Customer")
        valueName: "CustomerLabel"
        value: root.page.customer
        onClicked: root.page.HandlerOfCustomerSelector()
    }
    FormRule {}
    FormEditor {
        objectName: "TitleField"
        // 75 high, in the middle of a row of 80.
        implicitHeight: 75
        Layout.topMargin: 7
        Layout.bottomMargin: 8
        focus: true
        placeholderText: Lang.text("Title")
        value: root.page.reminderTitle
        onEdited: text => root.page.reminderTitle = text
    }
    FormRule {}
    TextField {
        objectName: "LocationField"
        Layout.fillWidth: true
        Layout.minimumHeight: 40
        Layout.margins: 10
        Layout.leftMargin: 20
        leftPadding: 9
        placeholderText: Lang.text("Location")
        value: root.page.location
        onTextChanged: root.page.location = text

        FocusFrame {}
    }
    FormRule {}
    FormButton {
        objectName: "startRow"
        captionName: "CreatedText"
        caption: Lang.text("Created")
        valueName: "StartDateLabel"
        value: root.page.startDate
        onClicked: root.page.HandlerOfStartDateSelector()
    }
    FormRule {}
    FormButton {
        objectName: "dueRow"
        captionName: "DueDateText"
        caption: Lang.text("DueDate")
        valueName: "EndDateLabel"
        value: root.page.endDate
        onClicked: root.page.HandlerOfEndDateSelector()
    }
    FormRule {}
    FormSwitch {
        captionName: "StartedText"
        caption: Lang.text("Started")
        switchName: "StartedSwitch"
        checked: root.page.started
        onToggled: on => root.page.HandlerOfStartedSwitch(on)
    }
    FormRule {}
    FormSwitch {
        captionName: "CompletedText"
        caption: Lang.text("Completed")
        switchName: "FinishedSwitch"
        checked: root.page.completed
        onToggled: on => root.page.HandlerOfCompletedSwitch(on)
    }
    FormRule {}
    FormEditor {
        objectName: "NotesTextArea"
        placeholderText: Lang.text("AdditionalNotes")
        value: root.page.details
        onEdited: text => root.page.details = text
    }
    FormRule {}
}
