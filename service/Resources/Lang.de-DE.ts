<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name></name>
    <message id="Accounting_System">
        <source>Accounting System</source>
        <translation>Buchhaltungssystem</translation>
    </message>
    <message id="ActionsFor">
        <source>Actions for: </source>
        <translation>Aktionen für: </translation>
    </message>
    <message id="Activity">
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message id="Add_Note">
        <source>Add Note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message id="Add_Notification">
        <source>Send Notification</source>
        <translation>Benachrichtigung senden</translation>
    </message>
    <message id="Add_user">
        <source>Add User</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message id="Add_Users">
        <source>Add Additional Users</source>
        <translation>Weitere Benutzer hinzufügen</translation>
    </message>
    <message id="AddContact">
        <source>Add Contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message id="Added_as_Favourite">
        <source>Added as Favorite</source>
        <translation>Zu den Favoriten hinzugefügt</translation>
    </message>
    <message id="AddedFavorite">
        <source>Added as Favorite</source>
        <translation>Zu den Favoriten hinzugefügt</translation>
    </message>
    <message id="AddExisting">
        <source>Add Existing</source>
        <translation>Vorhandenen hinzufügen</translation>
    </message>
    <message id="AdditionalNotes">
        <source>Additional Notes</source>
        <translation>Weitere Notizen</translation>
    </message>
    <message id="AddNewProspect">
        <source>Add New Prospect</source>
        <translation>Neuen Interessenten hinzufügen</translation>
    </message>
    <message id="AddNewProspectQues">
        <source>You are going to add this prospect. Are you sure?</source>
        <translation>Dieser Interessent wird hinzugefügt. Sind Sie sicher?</translation>
    </message>
    <message id="AddNote">
        <source>Add Note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message id="AddReminder">
        <source>Add Reminder</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message id="Age">
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message id="All">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="Attache">
        <source>Attache</source>
        <translation>Attache</translation>
    </message>
    <message id="Australia">
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message id="Business_Type">
        <source>Business Type</source>
        <translation>Unternehmensart</translation>
    </message>
    <message id="Canada">
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Stornieren</translation>
    </message>
    <message id="CancelConnectionCloudSure">
        <source>This will cancel your connection to your cloud accounting system. Are you sure?</source>
        <translation>Die Verbindung zu Ihrem Cloud-Buchhaltungssystem wird getrennt. Sind Sie sicher?</translation>
    </message>
    <message id="Clickaddnote">
        <source>Click to add a note to </source>
        <translation>Klicken, um eine Notiz hinzuzufügen zu </translation>
    </message>
    <message id="ClickAddNotification">
        <source>Click to send a notification</source>
        <translation>Klicken, um eine Benachrichtigung zu senden</translation>
    </message>
    <message id="Clickaddreminder">
        <source>Click to add personal reminder</source>
        <translation>Klicken, um eine persönliche Erinnerung hinzuzufügen</translation>
    </message>
    <message id="ClickHideZAVO">
        <source>Click to Hide this ZAVO entry</source>
        <translation>Klicken, um diesen ZAVO-Eintrag auszublenden</translation>
    </message>
    <message id="ClickopenEmail">
        <source>Click to open Email app</source>
        <translation>Klicken, um die E-Mail-App zu öffnen</translation>
    </message>
    <message id="ClicktoHome">
        <source>Click to return to Home page</source>
        <translation>Klicken, um zur Startseite zurückzukehren</translation>
    </message>
    <message id="Code">
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message id="Company_registration">
        <source>Company registration</source>
        <translation>Unternehmensregistrierung</translation>
    </message>
    <message id="Completed">
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message id="ConnectionTerminated">
        <source>Your connection will be terminated but your data will remain</source>
        <translation>Ihre Verbindung wird getrennt, Ihre Daten bleiben jedoch erhalten</translation>
    </message>
    <message id="Contact">
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message id="ContactDelete">
        <source>You are going to remove this contact from customer. It still will be available in Contacts app.</source>
        <translation>Dieser Kontakt wird vom Kunden entfernt. In der Kontakte-App bleibt er verfügbar.</translation>
    </message>
    <message id="ContactInvalid">
        <source>Contact form is invalid. Please check all fields and try again.</source>
        <translation>Das Kontaktformular ist ungültig. Bitte prüfen Sie alle Felder und versuchen Sie es erneut.</translation>
    </message>
    <message id="Contacts">
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message id="Continue ">
        <source>Continue </source>
        <translation>Weiter </translation>
    </message>
    <message id="Country">
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message id="Created">
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message id="CreatedBy">
        <source>Created By</source>
        <translation>Erstellt von</translation>
    </message>
    <message id="CreateNewContact">
        <source>Create New Contact</source>
        <translation>Neuen Kontakt erstellen</translation>
    </message>
    <message id="Currency">
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message id="CurrentMonth">
        <source>CurrentMonth</source>
        <translation>Aktueller Monat</translation>
    </message>
    <message id="CusteTrendingMonth">
        <source>Customers Trending This Month</source>
        <translation>Kunden im Trend in diesem Monat</translation>
    </message>
    <message id="Customer">
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message id="Customer_Filter">
        <source>Customer Filter</source>
        <translation>Kundenfilter</translation>
    </message>
    <message id="Customer_Name_Display">
        <source>Customer Name Display</source>
        <translation>Anzeige des Kundennamens</translation>
    </message>
    <message id="Customer_Rank">
        <source>Customer Rankings</source>
        <translation>Kundenranglisten</translation>
    </message>
    <message id="Customers">
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
    <message id="CustsTrendingWeek">
        <source>Customers Trending This Week</source>
        <translation>Kunden im Trend in dieser Woche</translation>
    </message>
    <message id="Data_sourced">
        <source>Data is sourced from</source>
        <translation>Die Daten stammen aus</translation>
    </message>
    <message id="DataRemoved">
        <source>Your connection and data will be removed and you will be logged out</source>
        <translation>Ihre Verbindung und Ihre Daten werden entfernt und Sie werden abgemeldet</translation>
    </message>
    <message id="DateCreated">
        <source>Date Created</source>
        <translation>Erstellt am</translation>
    </message>
    <message id="Delete_Note">
        <source>Delete Note</source>
        <translation>Notiz löschen</translation>
    </message>
    <message id="DeleteAllDataQuestion">
        <source>Do you also want to delete all data in this ZAVO account?</source>
        <translation>Möchten Sie auch alle Daten in diesem ZAVO-Konto löschen?</translation>
    </message>
    <message id="DeleteDataOption">
        <source>Delete Data Option</source>
        <translation>Option zum Löschen der Daten</translation>
    </message>
    <message id="DeleteprospectSure">
        <source>You are going to delete this prospect. Are you sure? </source>
        <translation>Dieser Interessent wird gelöscht. Sind Sie sicher? </translation>
    </message>
    <message id="Demo">
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message id="Demo_registration">
        <source>Demo registration</source>
        <translation>Demo-Registrierung</translation>
    </message>
    <message id="Dependent_Children">
        <source>Dependent Children</source>
        <translation>Unterhaltsberechtigte Kinder</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="DueDate">
        <source>Due Date</source>
        <translation>Fällig am</translation>
    </message>
    <message id="Dynamics">
        <source>Dynamics</source>
        <translation>Dynamics</translation>
    </message>
    <message id="Edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="Edit_reminder">
        <source>Edit reminder</source>
        <translation>Erinnerung bearbeiten</translation>
    </message>
    <message id="Email">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="EmailContact">
        <source>Email Contact</source>
        <translation>E-Mail an Kontakt</translation>
    </message>
    <message id="EmailError">
        <source>Email Error</source>
        <translation>E-Mail-Fehler</translation>
    </message>
    <message id="EmailNotSupported">
        <source>Email is not supported on this device</source>
        <translation>E-Mail wird auf diesem Gerät nicht unterstützt</translation>
    </message>
    <message id="Emails">
        <source>Emails</source>
        <translation>E-Mail-Adressen</translation>
    </message>
    <message id="EmailSentNewUser">
        <source>An Email has been sent to this email address with details of access to this Company ZAVO</source>
        <translation>An diese Adresse wurde eine E-Mail mit den Zugangsdaten für das ZAVO-Konto dieses Unternehmens gesendet</translation>
    </message>
    <message id="Employment_Status">
        <source>Employment Status</source>
        <translation>Beschäftigungsstatus</translation>
    </message>
    <message id="EnglishUK">
        <source>English-UK</source>
        <translation>Englisch (Großbritannien) </translation>
    </message>
    <message id="EnglishUS">
        <source>English-US</source>
        <translation>Englisch (USA)</translation>
    </message>
    <message id="EnterNote">
        <source>Enter Note here</source>
        <translation>Notiz hier eingeben</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="ErrorContacts">
        <source>Error getting Contacts</source>
        <translation>Fehler beim Abrufen der Kontakte</translation>
    </message>
    <message id="ErrorOccurred">
        <source>An Error Occurred</source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message id="Estimated_Income">
        <source>Estimated Income</source>
        <translation>Geschätztes Einkommen</translation>
    </message>
    <message id="Estimated_Turnover">
        <source>Estimated Turnover</source>
        <translation>Geschätzter Umsatz</translation>
    </message>
    <message id="Europe">
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message id="FamilName">
        <source>FamilyName</source>
        <translation>Nachname</translation>
    </message>
    <message id="Family_Status">
        <source>Family Status</source>
        <translation>Familienstand</translation>
    </message>
    <message id="favorites">
        <source>favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message id="Favourites">
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message id="FirstName">
        <source>FirstName</source>
        <translation>Vorname</translation>
    </message>
    <message id="French">
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message id="German">
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message id="Graph">
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message id="Great_Plains">
        <source>Great Plains</source>
        <translation>Great Plains</translation>
    </message>
    <message id="Grid_shows_Last">
        <source>Grid shows Last</source>
        <translation>Tabelle zeigt die letzten</translation>
    </message>
    <message id="Group_One">
        <source>Group One</source>
        <translation>Gruppe eins</translation>
    </message>
    <message id="Group_Three">
        <source>Group Three</source>
        <translation>Gruppe drei</translation>
    </message>
    <message id="Group_Two">
        <source>Group Two</source>
        <translation>Gruppe zwei</translation>
    </message>
    <message id="Grouped by:">
        <source>Grouped by:</source>
        <translation>Gruppiert nach:</translation>
    </message>
    <message id="Hide_Item">
        <source>Hide Item</source>
        <translation>Eintrag ausblenden</translation>
    </message>
    <message id="HideItem">
        <source>Hide Item</source>
        <translation>Eintrag ausblenden</translation>
    </message>
    <message id="HomePage">
        <source>Home Page</source>
        <translation>Startseite</translation>
    </message>
    <message id="Industry_Class">
        <source>Industry Class</source>
        <translation>Branche</translation>
    </message>
    <message id="Industry_SubClass">
        <source>Industry SubClass</source>
        <translation>Teilbranche</translation>
    </message>
    <message id="ItemClicked">
        <source>Item Clicked</source>
        <translation>Eintrag angeklickt</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="Last Year">
        <source>Last Year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message id="Location">
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message id="Login_Error">
        <source>Login Error</source>
        <translation>Anmeldefehler</translation>
    </message>
    <message id="Login_Error__empty_fields">
        <source>Login Error - empty fields</source>
        <translation>Anmeldefehler – leere Felder</translation>
    </message>
    <message id="Logout">
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message id="Make_Reminder">
        <source>Make Reminder</source>
        <translation>Erinnerung erstellen</translation>
    </message>
    <message id="Margin">
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message id="MiddleName">
        <source>MiddleName</source>
        <translation>Zweiter Vorname</translation>
    </message>
    <message id="Modify Note">
        <source>Modify Note</source>
        <translation>Notiz ändern</translation>
    </message>
    <message id="Modify_Note">
        <source>Modify Note</source>
        <translation>Notiz ändern</translation>
    </message>
    <message id="ModifyNote">
        <source>Modify Note</source>
        <translation>Notiz ändern</translation>
    </message>
    <message id="Money_Value">
        <source>Money Value</source>
        <translation>Geldbetrag</translation>
    </message>
    <message id="Months">
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message id="Name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="NavigatetoCustomer">
        <source>Navigate to Related Customer</source>
        <translation>Zum zugehörigen Kunden wechseln</translation>
    </message>
    <message id="NavigatetoProduct">
        <source>Navigate to Related Product</source>
        <translation>Zum zugehörigen Produkt wechseln</translation>
    </message>
    <message id="New_reminder">
        <source>New reminder</source>
        <translation>Neue Erinnerung</translation>
    </message>
    <message id="New_Zealand">
        <source>New Zealand</source>
        <translation>Neuseeland</translation>
    </message>
    <message id="No">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="No number specified">
        <source>No number specified</source>
        <translation>Keine Nummer angegeben</translation>
    </message>
    <message id="NoActivity">
        <source>No Activity to Show</source>
        <translation>Keine Aktivität vorhanden</translation>
    </message>
    <message id="NoDecimals">
        <source>No Decimals</source>
        <translation>Keine Dezimalstellen</translation>
    </message>
    <message id="NoGrouping">
        <source>No Grouping</source>
        <translation>Keine Gruppierung</translation>
    </message>
    <message id="Normal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="Note">
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message id="Note_Cannot_be_Blank">
        <source>Note Cannot be Blank</source>
        <translation>Die Notiz darf nicht leer sein</translation>
    </message>
    <message id="Note_Deleted">
        <source>Note Deleted:</source>
        <translation>Notiz gelöscht:</translation>
    </message>
    <message id="Note_Error">
        <source>Note Error</source>
        <translation>Notizfehler</translation>
    </message>
    <message id="Notes">
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message id="Notifications">
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message id="NotSupported">
        <source>Not Supported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message id="Number_of_Staff">
        <source>Number of Staff</source>
        <translation>Anzahl der Mitarbeiter</translation>
    </message>
    <message id="NumberError">
        <source>Number Error</source>
        <translation>Rufnummernfehler</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>in Ordnung</translation>
    </message>
    <message id="Open ">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="Opportunities">
        <source>Opportunities</source>
        <translation>Chancen</translation>
    </message>
    <message id="Opportunity">
        <source>Opportunity</source>
        <translation>Chance</translation>
    </message>
    <message id="Other">
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message id="Phone">
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message id="PhoneCall">
        <source>Phone Call</source>
        <translation>Anruf</translation>
    </message>
    <message id="PhoneNotSupported">
        <source>Telephone is not supported on this device</source>
        <translation>Telefonieren wird auf diesem Gerät nicht unterstützt</translation>
    </message>
    <message id="Phones">
        <source>Phones</source>
        <translation>Telefonnummern</translation>
    </message>
    <message id="Please_fill_the_fields_correctly">
        <source>Please fill the fields correctly.</source>
        <translation>Bitte füllen Sie die Felder korrekt aus.</translation>
    </message>
    <message id="Problem_with_login_Token">
        <source>Problem with login Token</source>
        <translation>Problem mit dem Anmeldetoken</translation>
    </message>
    <message id="Product">
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message id="Products">
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message id="ProductTrendingMonth">
        <source>Products Trending This Month</source>
        <translation>Produkte im Trend in diesem Monat</translation>
    </message>
    <message id="ProductTrendingWeek">
        <source>Products Trending This Week</source>
        <translation>Produkte im Trend in dieser Woche</translation>
    </message>
    <message id="Profile">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="ProspectName">
        <source>Prospect name</source>
        <translation>Name des Interessenten</translation>
    </message>
    <message id="Register_company">
        <source>Register company</source>
        <translation>Unternehmen registrieren</translation>
    </message>
    <message id="Registration_Error">
        <source>Registration Error</source>
        <translation>Registrierungsfehler</translation>
    </message>
    <message id="Reminders">
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message id="Remove">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="ResetQuestion">
        <source>Reset Options. Are you sure?</source>
        <translation>Die Optionen werden zurückgesetzt. Sind Sie sicher?</translation>
    </message>
    <message id="Residential_Location">
        <source>Residential Location</source>
        <translation>Wohnort</translation>
    </message>
    <message id="SAP">
        <source>SAP</source>
        <translation>SAP</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="Save_Changes">
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message id="Save_Note">
        <source>Save Note</source>
        <translation>Notiz speichern</translation>
    </message>
    <message id="SaveNewProspect">
        <source>Save new Prospect</source>
        <translation>Neuen Interessenten speichern</translation>
    </message>
    <message id="Select_accounting_system">
        <source>Select accounting system</source>
        <translation>Buchhaltungssystem auswählen</translation>
    </message>
    <message id="Select_country">
        <source>Select country</source>
        <translation>Land auswählen</translation>
    </message>
    <message id="SendEmail">
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message id="SendEmailQuestion">
        <source>Do you want to send an email to</source>
        <translation>Möchten Sie eine E-Mail senden an</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="Sex">
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message id="Showing">
        <source>Showing</source>
        <translation>Anzeige</translation>
    </message>
    <message id="Skip">
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message id="South_Africa">
        <source>South Africa</source>
        <translation>Südafrika</translation>
    </message>
    <message id="Spanish">
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message id="Started">
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message id="Strength">
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message id="Strengths">
        <source>Strengths</source>
        <translation>Stärken</translation>
    </message>
    <message id="Success">
        <source>Success!</source>
        <translation>Erfolgreich!</translation>
    </message>
    <message id="Swedish">
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message id="This Year">
        <source>This Year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message id="Threat">
        <source>Threat</source>
        <translation>Risiko</translation>
    </message>
    <message id="Threats">
        <source>Threats</source>
        <translation>Risiken</translation>
    </message>
    <message id="Title">
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message id="top">
        <source>top</source>
        <translation>Top</translation>
    </message>
    <message id="Top_20_Customers">
        <source>Top Customers</source>
        <translation>Top-Kunden</translation>
    </message>
    <message id="Top_20_Products">
        <source>Top Products</source>
        <translation>Top-Produkte</translation>
    </message>
    <message id="Top_Customers">
        <source>Top Customers</source>
        <translation>Top-Kunden</translation>
    </message>
    <message id="Top_Opportunities">
        <source>Top Opportunities</source>
        <translation>Top-Chancen</translation>
    </message>
    <message id="TopCustOpportunities">
        <source>Top Customer Opportunities</source>
        <translation>Top-Chancen bei Kunden</translation>
    </message>
    <message id="TopCustsMonth">
        <source>Top Customers This Month</source>
        <translation>Top-Kunden in diesem Monat</translation>
    </message>
    <message id="TopCustsWeek">
        <source>Top Customers This Week</source>
        <translation>Top-Kunden in dieser Woche</translation>
    </message>
    <message id="TopCustsYear">
        <source>Top Customers This Year</source>
        <translation>Top-Kunden in diesem Jahr</translation>
    </message>
    <message id="TopProductOpportunities">
        <source>Top Product Opportunities</source>
        <translation>Top-Chancen bei Produkten</translation>
    </message>
    <message id="TopProductsMonth">
        <source>Top Products This Month</source>
        <translation>Top-Produkte in diesem Monat</translation>
    </message>
    <message id="TopProductsWeek">
        <source>Top Products This Week</source>
        <translation>Top-Produkte in dieser Woche</translation>
    </message>
    <message id="TopProductsYear">
        <source>Top Products This Year</source>
        <translation>Top-Produkte in diesem Jahr</translation>
    </message>
    <message id="Turkish">
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message id="Type">
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message id="Units">
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message id="USA">
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message id="Value">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="View">
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message id="WantSendEmail">
        <source>Do you want to send an email to</source>
        <translation>Möchten Sie eine E-Mail senden an</translation>
    </message>
    <message id="WantToCall">
        <source>Do you want to call</source>
        <translation>Möchten Sie diese Nummer anrufen:</translation>
    </message>
    <message id="Warning">
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message id="Warning ">
        <source>Warning </source>
        <translation>Warnung </translation>
    </message>
    <message id="Weakness">
        <source>Weakness</source>
        <translation>Schwäche</translation>
    </message>
    <message id="Weaknesses">
        <source>Weaknesses</source>
        <translation>Schwächen</translation>
    </message>
    <message id="Write_Email">
        <source>Write Email</source>
        <translation>E-Mail schreiben</translation>
    </message>
    <message id="Wrong_Username_or_Password">
        <source>Wrong Username or Password</source>
        <translation>Falscher Benutzername oder falsches Passwort</translation>
    </message>
    <message id="Xero">
        <source>Xero</source>
        <translation>Xero</translation>
    </message>
    <message id="Yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="AddEmail">
        <source>Add email</source>
        <translation>E-Mail hinzufügen</translation>
    </message>
    <message id="AddPhone">
        <source>Add phone</source>
        <translation>Telefon hinzufügen</translation>
    </message>
    <message id="AddToFavourites">
        <source>Add to favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message id="AnotherUserSignedIn">
        <source>Another user has signed in.</source>
        <translation>Ein anderer Benutzer hat sich angemeldet.</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="BookChangedElsewhere">
        <source>The address book was changed by another program. Please try again.</source>
        <translation>Das Adressbuch wurde von einem anderen Programm geändert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="BookUnreadable">
        <source>The address book %1 cannot be read.</source>
        <translation>Das Adressbuch %1 kann nicht gelesen werden.</translation>
    </message>
    <message id="Captions">
        <source>Captions</source>
        <translation>Spaltenköpfe</translation>
    </message>
    <message id="ChangesLost">
        <source>If you continue, your changes are lost.</source>
        <translation>Wenn Sie fortfahren, gehen Ihre Änderungen verloren.</translation>
    </message>
    <message id="DraftKept">
        <source>The notification that you had not sent was saved as a draft</source>
        <translation>Die Benachrichtigung, die Sie nicht gesendet hatten, wurde als Entwurf gespeichert</translation>
    </message>
    <message id="Choices">
        <source>Choices</source>
        <translation>Auswahl</translation>
    </message>
    <message id="Choose">
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message id="CloseUnsentQues">
        <source>A notification has not been sent. Close anyway?</source>
        <translation>Eine Benachrichtigung wurde nicht gesendet. Trotzdem schließen?</translation>
    </message>
    <message id="ColumnNotMonth">
        <source>The reply's column "%1" does not name a month.</source>
        <translation>Die Spalte „%1“ der Antwort nennt keinen Monat.</translation>
    </message>
    <message id="ContactGone">
        <source>The contact is no longer in the address book.</source>
        <translation>Der Kontakt ist nicht mehr im Adressbuch.</translation>
    </message>
    <message id="ContactNotCreated">
        <source>The address book could not create the contact.</source>
        <translation>Das Adressbuch konnte den Kontakt nicht anlegen.</translation>
    </message>
    <message id="DeleteProspect">
        <source>Delete prospect</source>
        <translation>Interessenten löschen</translation>
    </message>
    <message id="EarlierLetters">
        <source>Earlier letters</source>
        <translation>Vorherige Buchstaben</translation>
    </message>
    <message id="FirstLetters">
        <source>First letters</source>
        <translation>Anfangsbuchstaben</translation>
    </message>
    <message id="Introduction">
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message id="JsonEmpty">
        <source>It is empty.</source>
        <translation>Sie ist leer.</translation>
    </message>
    <message id="JsonMisspelt">
        <source>A value is misspelt.</source>
        <translation>Ein Wert ist falsch geschrieben.</translation>
    </message>
    <message id="JsonTrailing">
        <source>Something follows its end.</source>
        <translation>Nach ihrem Ende folgt noch etwas.</translation>
    </message>
    <message id="KindOfCustomer">
        <source>Kind of customer</source>
        <translation>Art des Kunden</translation>
    </message>
    <message id="LaterLetters">
        <source>Later letters</source>
        <translation>Nächste Buchstaben</translation>
    </message>
    <message id="Loading">
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message id="Menu">
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message id="Navigation">
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message id="NextMonth">
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message id="NoAddressBook">
        <source>There is no address book on this device.</source>
        <translation>Auf diesem Gerät gibt es kein Adressbuch.</translation>
    </message>
    <message id="NoBrowser">
        <source>No browser could open %1</source>
        <translation>Kein Browser konnte %1 öffnen</translation>
    </message>
    <message id="NoTls">
        <source>No secure connection to %1 could be made. The server did not speak TLS.</source>
        <translation>Es konnte keine sichere Verbindung zu %1 hergestellt werden. Der Server verwendet kein TLS.</translation>
    </message>
    <message id="NotAmongUsers">
        <source>The service does not list you among the company's users.</source>
        <translation>Der Dienst führt Sie nicht unter den Benutzern des Unternehmens.</translation>
    </message>
    <message id="NotSaved">
        <source>%1 could not be saved: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message id="PreviousMonth">
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message id="RankedLists">
        <source>Ranked lists</source>
        <translation>Ranglisten</translation>
    </message>
    <message id="ReminderNotCreated">
        <source>The reminder could not be created.</source>
        <translation>Die Erinnerung konnte nicht angelegt werden.</translation>
    </message>
    <message id="RemovesRecipient">
        <source>Removes a recipient</source>
        <translation>Entfernt einen Empfänger</translation>
    </message>
    <message id="ReplyCharset">
        <source>The reply cannot be read in the character set that it names.</source>
        <translation>Die Antwort kann nicht in dem Zeichensatz gelesen werden, den sie angibt.</translation>
    </message>
    <message id="ReplyLacksColumn">
        <source>The reply's table has no column "%1".</source>
        <translation>Die Tabelle der Antwort hat keine Spalte „%1“.</translation>
    </message>
    <message id="ReplyLacksTable">
        <source>The reply has no table named "Table".</source>
        <translation>Die Antwort hat keine Tabelle namens „Table“.</translation>
    </message>
    <message id="ReplyNotJson">
        <source>The reply is not valid JSON: %1</source>
        <translation>Die Antwort ist kein gültiges JSON: %1</translation>
    </message>
    <message id="ReplyTooDeep">
        <source>The reply is nested too deeply.</source>
        <translation>Die Antwort ist zu tief verschachtelt.</translation>
    </message>
    <message id="ReplyTooFewColumns">
        <source>The reply's table has too few columns.</source>
        <translation>Die Tabelle der Antwort hat zu wenige Spalten.</translation>
    </message>
    <message id="ReplyTooFewRows">
        <source>The reply's table has too few rows.</source>
        <translation>Die Tabelle der Antwort hat zu wenige Zeilen.</translation>
    </message>
    <message id="ReplyTooFewTables">
        <source>The reply has too few tables.</source>
        <translation>Die Antwort hat zu wenige Tabellen.</translation>
    </message>
    <message id="ReplyTooLong">
        <source>The reply is longer than %1 bytes.</source>
        <translation>Die Antwort ist länger als %1 Byte.</translation>
    </message>
    <message id="RequestCancelled">
        <source>The request was cancelled.</source>
        <translation>Die Anfrage wurde abgebrochen.</translation>
    </message>
    <message id="RequestFailed">
        <source>The request to %1 failed (%2).</source>
        <translation>Die Anfrage an %1 ist fehlgeschlagen (%2).</translation>
    </message>
    <message id="RequestNotAccepted">
        <source>The service did not accept the request.</source>
        <translation>Der Dienst hat die Anfrage nicht angenommen.</translation>
    </message>
    <message id="Scroll">
        <source>Scroll</source>
        <translation>Blättern</translation>
    </message>
    <message id="ScrollSideways">
        <source>Scroll sideways</source>
        <translation>Seitwärts blättern</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="SearchText">
        <source>Search text</source>
        <translation>Suchtext</translation>
    </message>
    <message id="ServerClosedReply">
        <source>The server %1 closed the connection before its reply was complete.</source>
        <translation>Der Server %1 hat die Verbindung getrennt, bevor seine Antwort vollständig war.</translation>
    </message>
    <message id="ServerClosedUnanswered">
        <source>The server %1 closed the connection before it answered.</source>
        <translation>Der Server %1 hat die Verbindung getrennt, bevor er geantwortet hat.</translation>
    </message>
    <message id="ServerNoAnswer">
        <source>The server %1 did not answer in time.</source>
        <translation>Der Server %1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message id="ServerNotFound">
        <source>The server %1 was not found.</source>
        <translation>Der Server %1 wurde nicht gefunden.</translation>
    </message>
    <message id="ServerRefused">
        <source>The server %1 refused the connection.</source>
        <translation>Der Server %1 hat die Verbindung abgelehnt.</translation>
    </message>
    <message id="ShowHiddenItems">
        <source>Show hidden items</source>
        <translation>Ausgeblendete Einträge anzeigen</translation>
    </message>
    <message id="Slide">
        <source>Slide</source>
        <translation>Folie</translation>
    </message>
    <message id="Tabs">
        <source>Tabs</source>
        <translation>Registerkarten</translation>
    </message>
    <message id="TryAgain">
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="Unread">
        <source>Unread</source>
        <translation>Ungelesen</translation>
    </message>
    <message id="UntrustedCertificate">
        <source>No secure connection to %1 could be made. Its certificate may not be trusted.</source>
        <translation>Es konnte keine sichere Verbindung zu %1 hergestellt werden. Seinem Zertifikat wird möglicherweise nicht vertraut.</translation>
    </message>
    <message id="UserChanged">
        <source>The user has changed.</source>
        <translation>Der Benutzer hat gewechselt.</translation>
    </message>
    <message id="ValueNotCharacter">
        <source>A value in the reply's column "%1" is not one character.</source>
        <translation>Ein Wert in der Spalte „%1“ der Antwort ist kein einzelnes Zeichen.</translation>
    </message>
    <message id="ValueNotDate">
        <source>A value in the reply's column "%1" is not a date.</source>
        <translation>Ein Wert in der Spalte „%1“ der Antwort ist kein Datum.</translation>
    </message>
    <message id="ValueNotDecimal">
        <source>A value in the reply's column "%1" is not a decimal number.</source>
        <translation>Ein Wert in der Spalte „%1“ der Antwort ist keine Dezimalzahl.</translation>
    </message>
    <message id="ValueNotInt32">
        <source>A value in the reply's column "%1" is not a 32-bit number.</source>
        <translation>Ein Wert in der Spalte „%1“ der Antwort ist keine 32-Bit-Zahl.</translation>
    </message>
    <message id="ValueNotText">
        <source>A value in the reply's column "%1" is not a text.</source>
        <translation>Ein Wert in der Spalte „%1“ der Antwort ist kein Text.</translation>
    </message>
    <message id="ValueNotWhole">
        <source>A value in the reply's column "%1" is not a whole number.</source>
        <translation>Ein Wert in der Spalte „%1“ der Antwort ist keine ganze Zahl.</translation>
    </message>
    <message id="OptionsNotLoaded">
        <source>The display options have not been loaded.</source>
        <translation>Die Anzeigeoptionen wurden nicht geladen.</translation>
    </message>
    <message id="NoteIdNotNumber">
        <source>The note's id is not a number.</source>
        <translation>Die Kennung der Notiz ist keine Zahl.</translation>
    </message>
    <message id="SignedInAgain">
        <source>Another sign-in has taken place since the request was sent.</source>
        <translation>Seit die Anfrage gesendet wurde, hat eine andere Anmeldung stattgefunden.</translation>
    </message>
    <message id="NoUserSignedIn">
        <source>No user is signed in.</source>
        <translation>Es ist kein Benutzer angemeldet.</translation>
    </message>
    <message id="RegistrationIdMalformed">
        <source>The server's registration id is malformed.</source>
        <translation>Die Registrierungskennung des Servers ist fehlerhaft.</translation>
    </message>
</context>
</TS>
