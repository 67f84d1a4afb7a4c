<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en">
<context>
    <name></name>
    <message id="Accounting_System">
        <source>Accounting System</source>
        <translation>Bokföringssystem</translation>
    </message>
    <message id="ActionsFor">
        <source>Actions for: </source>
        <translation>Åtgärder för: </translation>
    </message>
    <message id="Activity">
        <source>Activity</source>
        <translation>Aktivitet</translation>
    </message>
    <message id="Add_Note">
        <source>Add Note</source>
        <translation>Lägg till anteckning</translation>
    </message>
    <message id="Add_Notification">
        <source>Send Notification</source>
        <translation>Skicka avisering</translation>
    </message>
    <message id="Add_user">
        <source>Add User</source>
        <translation>Lägg till användare</translation>
    </message>
    <message id="Add_Users">
        <source>Add Additional Users</source>
        <translation>Lägg till fler användare</translation>
    </message>
    <message id="AddContact">
        <source>Add Contact</source>
        <translation>Lägg till kontakt</translation>
    </message>
    <message id="Added_as_Favourite">
        <source>Added as Favorite</source>
        <translation>Tillagd som favorit</translation>
    </message>
    <message id="AddedFavorite">
        <source>Added as Favorite</source>
        <translation>Tillagd som favorit</translation>
    </message>
    <message id="AddExisting">
        <source>Add Existing</source>
        <translation>Lägg till befintlig</translation>
    </message>
    <message id="AdditionalNotes">
        <source>Additional Notes</source>
        <translation>Ytterligare anteckningar</translation>
    </message>
    <message id="AddNewProspect">
        <source>Add New Prospect</source>
        <translation>Lägg till nytt prospekt</translation>
    </message>
    <message id="AddNewProspectQues">
        <source>You are going to add this prospect. Are you sure?</source>
        <translation>Du håller på att lägga till det här prospektet. Är du säker?</translation>
    </message>
    <message id="AddNote">
        <source>Add Note</source>
        <translation>Lägg till anteckning</translation>
    </message>
    <message id="AddReminder">
        <source>Add Reminder</source>
        <translation>Lägg till påminnelse</translation>
    </message>
    <message id="Age">
        <source>Age</source>
        <translation>Ålder</translation>
    </message>
    <message id="All">
        <source>All</source>
        <translation>Alla</translation>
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
        <translation>Företagstyp</translation>
    </message>
    <message id="Canada">
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Annullera</translation>
    </message>
    <message id="CancelConnectionCloudSure">
        <source>This will cancel your connection to your cloud accounting system. Are you sure?</source>
        <translation>Anslutningen till ditt molnbaserade bokföringssystem avslutas. Är du säker?</translation>
    </message>
    <message id="Clickaddnote">
        <source>Click to add a note to </source>
        <translation>Klicka för att lägga till en anteckning om </translation>
    </message>
    <message id="ClickAddNotification">
        <source>Click to send a notification</source>
        <translation>Klicka för att skicka en avisering</translation>
    </message>
    <message id="Clickaddreminder">
        <source>Click to add personal reminder</source>
        <translation>Klicka för att lägga till en personlig påminnelse</translation>
    </message>
    <message id="ClickHideZAVO">
        <source>Click to Hide this ZAVO entry</source>
        <translation>Klicka för att dölja den här ZAVO-posten</translation>
    </message>
    <message id="ClickopenEmail">
        <source>Click to open Email app</source>
        <translation>Klicka för att öppna e-postappen</translation>
    </message>
    <message id="ClicktoHome">
        <source>Click to return to Home page</source>
        <translation>Klicka för att gå tillbaka till startsidan</translation>
    </message>
    <message id="Code">
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message id="Company_registration">
        <source>Company registration</source>
        <translation>Företagsregistrering</translation>
    </message>
    <message id="Completed">
        <source>Completed</source>
        <translation>Slutförd</translation>
    </message>
    <message id="ConnectionTerminated">
        <source>Your connection will be terminated but your data will remain</source>
        <translation>Anslutningen avslutas, men dina data finns kvar</translation>
    </message>
    <message id="Contact">
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message id="ContactDelete">
        <source>You are going to remove this contact from customer. It still will be available in Contacts app.</source>
        <translation>Du håller på att ta bort den här kontakten från kunden. Den finns kvar i appen Kontakter.</translation>
    </message>
    <message id="ContactInvalid">
        <source>Contact form is invalid. Please check all fields and try again.</source>
        <translation>Kontaktformuläret är ogiltigt. Kontrollera alla fält och försök igen.</translation>
    </message>
    <message id="Contacts">
        <source>Contacts</source>
        <translation>Kontakter</translation>
    </message>
    <message id="Continue ">
        <source>Continue </source>
        <translation>Fortsätt </translation>
    </message>
    <message id="Country">
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message id="Created">
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
    <message id="CreatedBy">
        <source>Created By</source>
        <translation>Skapad av</translation>
    </message>
    <message id="CreateNewContact">
        <source>Create New Contact</source>
        <translation>Skapa ny kontakt</translation>
    </message>
    <message id="Currency">
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message id="CurrentMonth">
        <source>CurrentMonth</source>
        <translation>Aktuell månad</translation>
    </message>
    <message id="CusteTrendingMonth">
        <source>Customers Trending This Month</source>
        <translation>Trendande kunder den här månaden</translation>
    </message>
    <message id="Customer">
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message id="Customer_Filter">
        <source>Customer Filter</source>
        <translation>Kundfilter</translation>
    </message>
    <message id="Customer_Name_Display">
        <source>Customer Name Display</source>
        <translation>Visning av kundnamn</translation>
    </message>
    <message id="Customer_Rank">
        <source>Customer Rankings</source>
        <translation>Kundrankningar</translation>
    </message>
    <message id="Customers">
        <source>Customers</source>
        <translation>Kunder</translation>
    </message>
    <message id="CustsTrendingWeek">
        <source>Customers Trending This Week</source>
        <translation>Trendande kunder den här veckan</translation>
    </message>
    <message id="Data_sourced">
        <source>Data is sourced from</source>
        <translation>Data hämtas från</translation>
    </message>
    <message id="DataRemoved">
        <source>Your connection and data will be removed and you will be logged out</source>
        <translation>Din anslutning och dina data tas bort och du loggas ut</translation>
    </message>
    <message id="DateCreated">
        <source>Date Created</source>
        <translation>Skapad den</translation>
    </message>
    <message id="Delete_Note">
        <source>Delete Note</source>
        <translation>Ta bort anteckning</translation>
    </message>
    <message id="DeleteAllDataQuestion">
        <source>Do you also want to delete all data in this ZAVO account?</source>
        <translation>Vill du även ta bort alla data i det här ZAVO-kontot?</translation>
    </message>
    <message id="DeleteDataOption">
        <source>Delete Data Option</source>
        <translation>Alternativ för att ta bort data</translation>
    </message>
    <message id="DeleteprospectSure">
        <source>You are going to delete this prospect. Are you sure? </source>
        <translation>Du håller på att ta bort det här prospektet. Är du säker? </translation>
    </message>
    <message id="Demo">
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message id="Demo_registration">
        <source>Demo registration</source>
        <translation>Demoregistrering</translation>
    </message>
    <message id="Dependent_Children">
        <source>Dependent Children</source>
        <translation>Hemmavarande barn</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message id="DueDate">
        <source>Due Date</source>
        <translation>Förfallodatum</translation>
    </message>
    <message id="Dynamics">
        <source>Dynamics</source>
        <translation>Dynamics</translation>
    </message>
    <message id="Edit">
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message id="Edit_reminder">
        <source>Edit reminder</source>
        <translation>Redigera påminnelse</translation>
    </message>
    <message id="Email">
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message id="EmailContact">
        <source>Email Contact</source>
        <translation>Mejla kontakten</translation>
    </message>
    <message id="EmailError">
        <source>Email Error</source>
        <translation>E-postfel</translation>
    </message>
    <message id="EmailNotSupported">
        <source>Email is not supported on this device</source>
        <translation>E-post stöds inte på den här enheten</translation>
    </message>
    <message id="Emails">
        <source>Emails</source>
        <translation>E-postadresser</translation>
    </message>
    <message id="EmailSentNewUser">
        <source>An Email has been sent to this email address with details of access to this Company ZAVO</source>
        <translation>Ett mejl med inloggningsuppgifter till företagets ZAVO-konto har skickats till den här adressen</translation>
    </message>
    <message id="Employment_Status">
        <source>Employment Status</source>
        <translation>Sysselsättning</translation>
    </message>
    <message id="EnglishUK">
        <source>English-UK</source>
        <translation>Engelska (Storbritannien) </translation>
    </message>
    <message id="EnglishUS">
        <source>English-US</source>
        <translation>Engelska (USA)</translation>
    </message>
    <message id="EnterNote">
        <source>Enter Note here</source>
        <translation>Skriv anteckningen här</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message id="ErrorContacts">
        <source>Error getting Contacts</source>
        <translation>Det gick inte att hämta kontakterna</translation>
    </message>
    <message id="ErrorOccurred">
        <source>An Error Occurred</source>
        <translation>Ett fel uppstod</translation>
    </message>
    <message id="Estimated_Income">
        <source>Estimated Income</source>
        <translation>Uppskattad inkomst</translation>
    </message>
    <message id="Estimated_Turnover">
        <source>Estimated Turnover</source>
        <translation>Uppskattad omsättning</translation>
    </message>
    <message id="Europe">
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message id="FamilName">
        <source>FamilyName</source>
        <translation>Efternamn</translation>
    </message>
    <message id="Family_Status">
        <source>Family Status</source>
        <translation>Civilstånd</translation>
    </message>
    <message id="favorites">
        <source>favorites</source>
        <translation>favoriter</translation>
    </message>
    <message id="Favourites">
        <source>Favourites</source>
        <translation>Favoriter</translation>
    </message>
    <message id="FirstName">
        <source>FirstName</source>
        <translation>Förnamn</translation>
    </message>
    <message id="French">
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message id="German">
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message id="Graph">
        <source>Graph</source>
        <translation>Diagram</translation>
    </message>
    <message id="Great_Plains">
        <source>Great Plains</source>
        <translation>Great Plains</translation>
    </message>
    <message id="Grid_shows_Last">
        <source>Grid shows Last</source>
        <translation>Tabellen visar senaste</translation>
    </message>
    <message id="Group_One">
        <source>Group One</source>
        <translation>Grupp ett</translation>
    </message>
    <message id="Group_Three">
        <source>Group Three</source>
        <translation>Grupp tre</translation>
    </message>
    <message id="Group_Two">
        <source>Group Two</source>
        <translation>Grupp två</translation>
    </message>
    <message id="Grouped by:">
        <source>Grouped by:</source>
        <translation>Grupperat efter:</translation>
    </message>
    <message id="Hide_Item">
        <source>Hide Item</source>
        <translation>Dölj post</translation>
    </message>
    <message id="HideItem">
        <source>Hide Item</source>
        <translation>Dölj post</translation>
    </message>
    <message id="HomePage">
        <source>Home Page</source>
        <translation>Startsida</translation>
    </message>
    <message id="Industry_Class">
        <source>Industry Class</source>
        <translation>Bransch</translation>
    </message>
    <message id="Industry_SubClass">
        <source>Industry SubClass</source>
        <translation>Delbransch</translation>
    </message>
    <message id="ItemClicked">
        <source>Item Clicked</source>
        <translation>Vald post</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message id="Last Year">
        <source>Last Year</source>
        <translation>Förra året</translation>
    </message>
    <message id="Location">
        <source>Location</source>
        <translation>Plats</translation>
    </message>
    <message id="Login_Error">
        <source>Login Error</source>
        <translation>Inloggningsfel</translation>
    </message>
    <message id="Login_Error__empty_fields">
        <source>Login Error - empty fields</source>
        <translation>Inloggningsfel – tomma fält</translation>
    </message>
    <message id="Logout">
        <source>Logout</source>
        <translation>Logga ut</translation>
    </message>
    <message id="Make_Reminder">
        <source>Make Reminder</source>
        <translation>Skapa påminnelse</translation>
    </message>
    <message id="Margin">
        <source>Margin</source>
        <translation>Marginal</translation>
    </message>
    <message id="MiddleName">
        <source>MiddleName</source>
        <translation>Mellannamn</translation>
    </message>
    <message id="Modify Note">
        <source>Modify Note</source>
        <translation>Ändra anteckning</translation>
    </message>
    <message id="Modify_Note">
        <source>Modify Note</source>
        <translation>Ändra anteckning</translation>
    </message>
    <message id="ModifyNote">
        <source>Modify Note</source>
        <translation>Ändra anteckning</translation>
    </message>
    <message id="Money_Value">
        <source>Money Value</source>
        <translation>Belopp</translation>
    </message>
    <message id="Months">
        <source>Months</source>
        <translation>Månader</translation>
    </message>
    <message id="Name">
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message id="NavigatetoCustomer">
        <source>Navigate to Related Customer</source>
        <translation>Gå till relaterad kund</translation>
    </message>
    <message id="NavigatetoProduct">
        <source>Navigate to Related Product</source>
        <translation>Gå till relaterad produkt</translation>
    </message>
    <message id="New_reminder">
        <source>New reminder</source>
        <translation>Ny påminnelse</translation>
    </message>
    <message id="New_Zealand">
        <source>New Zealand</source>
        <translation>Nya Zeeland</translation>
    </message>
    <message id="No">
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message id="No number specified">
        <source>No number specified</source>
        <translation>Inget nummer har angetts</translation>
    </message>
    <message id="NoActivity">
        <source>No Activity to Show</source>
        <translation>Ingen aktivitet att visa</translation>
    </message>
    <message id="NoDecimals">
        <source>No Decimals</source>
        <translation>Inga decimaler</translation>
    </message>
    <message id="NoGrouping">
        <source>No Grouping</source>
        <translation>Ingen gruppering</translation>
    </message>
    <message id="Normal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="Note">
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message id="Note_Cannot_be_Blank">
        <source>Note Cannot be Blank</source>
        <translation>Anteckningen får inte vara tom</translation>
    </message>
    <message id="Note_Deleted">
        <source>Note Deleted:</source>
        <translation>Anteckningen har tagits bort:</translation>
    </message>
    <message id="Note_Error">
        <source>Note Error</source>
        <translation>Anteckningsfel</translation>
    </message>
    <message id="Notes">
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
    <message id="Notifications">
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
    <message id="NotSupported">
        <source>Not Supported</source>
        <translation>Stöds inte</translation>
    </message>
    <message id="Number_of_Staff">
        <source>Number of Staff</source>
        <translation>Antal anställda</translation>
    </message>
    <message id="NumberError">
        <source>Number Error</source>
        <translation>Nummerfel</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Open ">
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message id="Opportunities">
        <source>Opportunities</source>
        <translation>Möjligheter</translation>
    </message>
    <message id="Opportunity">
        <source>Opportunity</source>
        <translation>Möjlighet</translation>
    </message>
    <message id="Other">
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message id="Phone">
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message id="PhoneCall">
        <source>Phone Call</source>
        <translation>Telefonsamtal</translation>
    </message>
    <message id="PhoneNotSupported">
        <source>Telephone is not supported on this device</source>
        <translation>Telefonsamtal stöds inte på den här enheten</translation>
    </message>
    <message id="Phones">
        <source>Phones</source>
        <translation>Telefonnummer</translation>
    </message>
    <message id="Please_fill_the_fields_correctly">
        <source>Please fill the fields correctly.</source>
        <translation>Fyll i fälten korrekt.</translation>
    </message>
    <message id="Problem_with_login_Token">
        <source>Problem with login Token</source>
        <translation>Problem med inloggningstoken</translation>
    </message>
    <message id="Product">
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message id="Products">
        <source>Products</source>
        <translation>Produkter</translation>
    </message>
    <message id="ProductTrendingMonth">
        <source>Products Trending This Month</source>
        <translation>Trendande produkter den här månaden</translation>
    </message>
    <message id="ProductTrendingWeek">
        <source>Products Trending This Week</source>
        <translation>Trendande produkter den här veckan</translation>
    </message>
    <message id="Profile">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="ProspectName">
        <source>Prospect name</source>
        <translation>Prospektets namn</translation>
    </message>
    <message id="Register_company">
        <source>Register company</source>
        <translation>Registrera företag</translation>
    </message>
    <message id="Registration_Error">
        <source>Registration Error</source>
        <translation>Registreringsfel</translation>
    </message>
    <message id="Reminders">
        <source>Reminders</source>
        <translation>Påminnelser</translation>
    </message>
    <message id="Remove">
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message id="ResetQuestion">
        <source>Reset Options. Are you sure?</source>
        <translation>Alternativen återställs. Är du säker?</translation>
    </message>
    <message id="Residential_Location">
        <source>Residential Location</source>
        <translation>Bostadsort</translation>
    </message>
    <message id="SAP">
        <source>SAP</source>
        <translation>SAP</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message id="Save_Changes">
        <source>Save Changes</source>
        <translation>Spara ändringar</translation>
    </message>
    <message id="Save_Note">
        <source>Save Note</source>
        <translation>Spara anteckning</translation>
    </message>
    <message id="SaveNewProspect">
        <source>Save new Prospect</source>
        <translation>Spara nytt prospekt</translation>
    </message>
    <message id="Select_accounting_system">
        <source>Select accounting system</source>
        <translation>Välj bokföringssystem</translation>
    </message>
    <message id="Select_country">
        <source>Select country</source>
        <translation>Välj land</translation>
    </message>
    <message id="SendEmail">
        <source>Send Email</source>
        <translation>Skicka e-post</translation>
    </message>
    <message id="SendEmailQuestion">
        <source>Do you want to send an email to</source>
        <translation>Vill du skicka e-post till</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message id="Sex">
        <source>Sex</source>
        <translation>Kön</translation>
    </message>
    <message id="Showing">
        <source>Showing</source>
        <translation>Visar</translation>
    </message>
    <message id="Skip">
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message id="South_Africa">
        <source>South Africa</source>
        <translation>Sydafrika</translation>
    </message>
    <message id="Spanish">
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message id="Started">
        <source>Started</source>
        <translation>Påbörjad</translation>
    </message>
    <message id="Strength">
        <source>Strength</source>
        <translation>Styrka</translation>
    </message>
    <message id="Strengths">
        <source>Strengths</source>
        <translation>Styrkor</translation>
    </message>
    <message id="Success">
        <source>Success!</source>
        <translation>Klart!</translation>
    </message>
    <message id="Swedish">
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message id="This Year">
        <source>This Year</source>
        <translation>I år</translation>
    </message>
    <message id="Threat">
        <source>Threat</source>
        <translation>Hot</translation>
    </message>
    <message id="Threats">
        <source>Threats</source>
        <translation>Hot</translation>
    </message>
    <message id="Title">
        <source>Title</source>
        <translation>Rubrik</translation>
    </message>
    <message id="top">
        <source>top</source>
        <translation>topp</translation>
    </message>
    <message id="Top_20_Customers">
        <source>Top Customers</source>
        <translation>Toppkunder</translation>
    </message>
    <message id="Top_20_Products">
        <source>Top Products</source>
        <translation>Topprodukter</translation>
    </message>
    <message id="Top_Customers">
        <source>Top Customers</source>
        <translation>Toppkunder</translation>
    </message>
    <message id="Top_Opportunities">
        <source>Top Opportunities</source>
        <translation>Bästa möjligheterna</translation>
    </message>
    <message id="TopCustOpportunities">
        <source>Top Customer Opportunities</source>
        <translation>Bästa kundmöjligheterna</translation>
    </message>
    <message id="TopCustsMonth">
        <source>Top Customers This Month</source>
        <translation>Toppkunder den här månaden</translation>
    </message>
    <message id="TopCustsWeek">
        <source>Top Customers This Week</source>
        <translation>Toppkunder den här veckan</translation>
    </message>
    <message id="TopCustsYear">
        <source>Top Customers This Year</source>
        <translation>Toppkunder i år</translation>
    </message>
    <message id="TopProductOpportunities">
        <source>Top Product Opportunities</source>
        <translation>Bästa produktmöjligheterna</translation>
    </message>
    <message id="TopProductsMonth">
        <source>Top Products This Month</source>
        <translation>Topprodukter den här månaden</translation>
    </message>
    <message id="TopProductsWeek">
        <source>Top Products This Week</source>
        <translation>Topprodukter den här veckan</translation>
    </message>
    <message id="TopProductsYear">
        <source>Top Products This Year</source>
        <translation>Topprodukter i år</translation>
    </message>
    <message id="Turkish">
        <source>Turkish</source>
        <translation>Turkiska</translation>
    </message>
    <message id="Type">
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message id="Units">
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message id="USA">
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message id="Value">
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message id="View">
        <source>View</source>
        <translation>Vy</translation>
    </message>
    <message id="WantSendEmail">
        <source>Do you want to send an email to</source>
        <translation>Vill du skicka e-post till</translation>
    </message>
    <message id="WantToCall">
        <source>Do you want to call</source>
        <translation>Vill du ringa</translation>
    </message>
    <message id="Warning">
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message id="Warning ">
        <source>Warning </source>
        <translation>Varning </translation>
    </message>
    <message id="Weakness">
        <source>Weakness</source>
        <translation>Svaghet</translation>
    </message>
    <message id="Weaknesses">
        <source>Weaknesses</source>
        <translation>Svagheter</translation>
    </message>
    <message id="Write_Email">
        <source>Write Email</source>
        <translation>Skriv e-post</translation>
    </message>
    <message id="Wrong_Username_or_Password">
        <source>Wrong Username or Password</source>
        <translation>Fel användarnamn eller lösenord</translation>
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
        <translation>Lägg till e-post</translation>
    </message>
    <message id="AddPhone">
        <source>Add phone</source>
        <translation>Lägg till telefon</translation>
    </message>
    <message id="AddToFavourites">
        <source>Add to favourites</source>
        <translation>Lägg till i favoriter</translation>
    </message>
    <message id="AnotherUserSignedIn">
        <source>Another user has signed in.</source>
        <translation>En annan användare har loggat in.</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message id="BookChangedElsewhere">
        <source>The address book was changed by another program. Please try again.</source>
        <translation>Adressboken ändrades av ett annat program. Försök igen.</translation>
    </message>
    <message id="BookUnreadable">
        <source>The address book %1 cannot be read.</source>
        <translation>Adressboken %1 kan inte läsas.</translation>
    </message>
    <message id="Captions">
        <source>Captions</source>
        <translation>Kolumnrubriker</translation>
    </message>
    <message id="ChangesLost">
        <source>If you continue, your changes are lost.</source>
        <translation>Om du fortsätter går dina ändringar förlorade.</translation>
    </message>
    <message id="DraftKept">
        <source>The notification that you had not sent was saved as a draft</source>
        <translation>Aviseringen som du inte hade skickat sparades som utkast</translation>
    </message>
    <message id="Choices">
        <source>Choices</source>
        <translation>Alternativ</translation>
    </message>
    <message id="Choose">
        <source>Choose</source>
        <translation>Välj</translation>
    </message>
    <message id="CloseUnsentQues">
        <source>A notification has not been sent. Close anyway?</source>
        <translation>Ett meddelande har inte skickats. Stäng ändå?</translation>
    </message>
    <message id="ColumnNotMonth">
        <source>The reply's column "%1" does not name a month.</source>
        <translation>Svarets kolumn ”%1” anger ingen månad.</translation>
    </message>
    <message id="ContactGone">
        <source>The contact is no longer in the address book.</source>
        <translation>Kontakten finns inte längre i adressboken.</translation>
    </message>
    <message id="ContactNotCreated">
        <source>The address book could not create the contact.</source>
        <translation>Adressboken kunde inte skapa kontakten.</translation>
    </message>
    <message id="DeleteProspect">
        <source>Delete prospect</source>
        <translation>Ta bort prospekt</translation>
    </message>
    <message id="EarlierLetters">
        <source>Earlier letters</source>
        <translation>Föregående bokstäver</translation>
    </message>
    <message id="FirstLetters">
        <source>First letters</source>
        <translation>Begynnelsebokstäver</translation>
    </message>
    <message id="Introduction">
        <source>Introduction</source>
        <translation>Introduktion</translation>
    </message>
    <message id="JsonEmpty">
        <source>It is empty.</source>
        <translation>Det är tomt.</translation>
    </message>
    <message id="JsonMisspelt">
        <source>A value is misspelt.</source>
        <translation>Ett värde är felstavat.</translation>
    </message>
    <message id="JsonTrailing">
        <source>Something follows its end.</source>
        <translation>Något följer efter dess slut.</translation>
    </message>
    <message id="KindOfCustomer">
        <source>Kind of customer</source>
        <translation>Typ av kund</translation>
    </message>
    <message id="LaterLetters">
        <source>Later letters</source>
        <translation>Nästa bokstäver</translation>
    </message>
    <message id="Loading">
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
    <message id="Menu">
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message id="Navigation">
        <source>Navigation</source>
        <translation>Navigering</translation>
    </message>
    <message id="NextMonth">
        <source>Next month</source>
        <translation>Nästa månad</translation>
    </message>
    <message id="NoAddressBook">
        <source>There is no address book on this device.</source>
        <translation>Det finns ingen adressbok på den här enheten.</translation>
    </message>
    <message id="NoBrowser">
        <source>No browser could open %1</source>
        <translation>Ingen webbläsare kunde öppna %1</translation>
    </message>
    <message id="NoTls">
        <source>No secure connection to %1 could be made. The server did not speak TLS.</source>
        <translation>Ingen säker anslutning till %1 kunde upprättas. Servern använder inte TLS.</translation>
    </message>
    <message id="NotAmongUsers">
        <source>The service does not list you among the company's users.</source>
        <translation>Tjänsten listar dig inte bland företagets användare.</translation>
    </message>
    <message id="NotSaved">
        <source>%1 could not be saved: %2</source>
        <translation>%1 kunde inte sparas: %2</translation>
    </message>
    <message id="PreviousMonth">
        <source>Previous month</source>
        <translation>Föregående månad</translation>
    </message>
    <message id="RankedLists">
        <source>Ranked lists</source>
        <translation>Topplistor</translation>
    </message>
    <message id="ReminderNotCreated">
        <source>The reminder could not be created.</source>
        <translation>Påminnelsen kunde inte skapas.</translation>
    </message>
    <message id="RemovesRecipient">
        <source>Removes a recipient</source>
        <translation>Tar bort en mottagare</translation>
    </message>
    <message id="ReplyCharset">
        <source>The reply cannot be read in the character set that it names.</source>
        <translation>Svaret kan inte läsas i den teckenuppsättning som det anger.</translation>
    </message>
    <message id="ReplyLacksColumn">
        <source>The reply's table has no column "%1".</source>
        <translation>Svarets tabell har ingen kolumn ”%1”.</translation>
    </message>
    <message id="ReplyLacksTable">
        <source>The reply has no table named "Table".</source>
        <translation>Svaret har ingen tabell med namnet ”Table”.</translation>
    </message>
    <message id="ReplyNotJson">
        <source>The reply is not valid JSON: %1</source>
        <translation>Svaret är inte giltig JSON: %1</translation>
    </message>
    <message id="ReplyTooDeep">
        <source>The reply is nested too deeply.</source>
        <translation>Svaret är för djupt nästlat.</translation>
    </message>
    <message id="ReplyTooFewColumns">
        <source>The reply's table has too few columns.</source>
        <translation>Svarets tabell har för få kolumner.</translation>
    </message>
    <message id="ReplyTooFewRows">
        <source>The reply's table has too few rows.</source>
        <translation>Svarets tabell har för få rader.</translation>
    </message>
    <message id="ReplyTooFewTables">
        <source>The reply has too few tables.</source>
        <translation>Svaret har för få tabeller.</translation>
    </message>
    <message id="ReplyTooLong">
        <source>The reply is longer than %1 bytes.</source>
        <translation>Svaret är längre än %1 byte.</translation>
    </message>
    <message id="RequestCancelled">
        <source>The request was cancelled.</source>
        <translation>Begäran avbröts.</translation>
    </message>
    <message id="RequestFailed">
        <source>The request to %1 failed (%2).</source>
        <translation>Begäran till %1 misslyckades (%2).</translation>
    </message>
    <message id="RequestNotAccepted">
        <source>The service did not accept the request.</source>
        <translation>Tjänsten godtog inte begäran.</translation>
    </message>
    <message id="Scroll">
        <source>Scroll</source>
        <translation>Rulla</translation>
    </message>
    <message id="ScrollSideways">
        <source>Scroll sideways</source>
        <translation>Rulla i sidled</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message id="SearchText">
        <source>Search text</source>
        <translation>Söktext</translation>
    </message>
    <message id="ServerClosedReply">
        <source>The server %1 closed the connection before its reply was complete.</source>
        <translation>Servern %1 stängde anslutningen innan svaret var komplett.</translation>
    </message>
    <message id="ServerClosedUnanswered">
        <source>The server %1 closed the connection before it answered.</source>
        <translation>Servern %1 stängde anslutningen innan den svarade.</translation>
    </message>
    <message id="ServerNoAnswer">
        <source>The server %1 did not answer in time.</source>
        <translation>Servern %1 svarade inte i tid.</translation>
    </message>
    <message id="ServerNotFound">
        <source>The server %1 was not found.</source>
        <translation>Servern %1 hittades inte.</translation>
    </message>
    <message id="ServerRefused">
        <source>The server %1 refused the connection.</source>
        <translation>Servern %1 vägrade anslutningen.</translation>
    </message>
    <message id="ShowHiddenItems">
        <source>Show hidden items</source>
        <translation>Visa dolda poster</translation>
    </message>
    <message id="Slide">
        <source>Slide</source>
        <translation>Bild</translation>
    </message>
    <message id="Tabs">
        <source>Tabs</source>
        <translation>Flikar</translation>
    </message>
    <message id="TryAgain">
        <source>Try Again</source>
        <translation>Försök igen</translation>
    </message>
    <message id="Unread">
        <source>Unread</source>
        <translation>Oläst</translation>
    </message>
    <message id="UntrustedCertificate">
        <source>No secure connection to %1 could be made. Its certificate may not be trusted.</source>
        <translation>Ingen säker anslutning till %1 kunde upprättas. Dess certifikat är kanske inte betrott.</translation>
    </message>
    <message id="UserChanged">
        <source>The user has changed.</source>
        <translation>Användaren har bytts.</translation>
    </message>
    <message id="ValueNotCharacter">
        <source>A value in the reply's column "%1" is not one character.</source>
        <translation>Ett värde i svarets kolumn ”%1” är inte ett enda tecken.</translation>
    </message>
    <message id="ValueNotDate">
        <source>A value in the reply's column "%1" is not a date.</source>
        <translation>Ett värde i svarets kolumn ”%1” är inte ett datum.</translation>
    </message>
    <message id="ValueNotDecimal">
        <source>A value in the reply's column "%1" is not a decimal number.</source>
        <translation>Ett värde i svarets kolumn ”%1” är inte ett decimaltal.</translation>
    </message>
    <message id="ValueNotInt32">
        <source>A value in the reply's column "%1" is not a 32-bit number.</source>
        <translation>Ett värde i svarets kolumn ”%1” är inte ett 32-bitarstal.</translation>
    </message>
    <message id="ValueNotText">
        <source>A value in the reply's column "%1" is not a text.</source>
        <translation>Ett värde i svarets kolumn ”%1” är inte en text.</translation>
    </message>
    <message id="ValueNotWhole">
        <source>A value in the reply's column "%1" is not a whole number.</source>
        <translation>Ett värde i svarets kolumn ”%1” är inte ett heltal.</translation>
    </message>
    <message id="OptionsNotLoaded">
        <source>The display options have not been loaded.</source>
        <translation>Visningsalternativen har inte lästs in.</translation>
    </message>
    <message id="NoteIdNotNumber">
        <source>The note's id is not a number.</source>
        <translation>Anteckningens id är inte ett tal.</translation>
    </message>
    <message id="SignedInAgain">
        <source>Another sign-in has taken place since the request was sent.</source>
        <translation>En annan inloggning har skett sedan begäran skickades.</translation>
    </message>
    <message id="NoUserSignedIn">
        <source>No user is signed in.</source>
        <translation>Ingen användare är inloggad.</translation>
    </message>
    <message id="RegistrationIdMalformed">
        <source>The server's registration id is malformed.</source>
        <translation>Serverns registrerings-id är felaktigt.</translation>
    </message>
</context>
</TS>
