<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en">
<context>
    <name></name>
    <message id="ActionsFor">
        <source>Actions for: </source>
        <translation>Actions for: </translation>
    </message>
    <message id="Activity">
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message id="Add_Note">
        <source>Add Note</source>
        <translation>Add Note</translation>
    </message>
    <message id="Add_Notification">
        <source>Send Notification</source>
        <translation>Send Notification</translation>
    </message>
    <message id="Add_user">
        <source>Add User</source>
        <translation>Add User</translation>
    </message>
    <message id="Add_Users">
        <source>Add Additional Users</source>
        <translation>Add Additional Users</translation>
    </message>
    <message id="AddContact">
        <source>Add Contact</source>
        <translation>Add Contact</translation>
    </message>
    <message id="Added_as_Favourite">
        <source>Added as Favorite</source>
        <translation>Added as Favourite</translation>
    </message>
    <message id="AddedFavorite">
        <source>Added as Favorite</source>
        <translation>Added as Favourite</translation>
    </message>
    <message id="AddExisting">
        <source>Add Existing</source>
        <translation>Add Existing</translation>
    </message>
    <message id="AdditionalNotes">
        <source>Additional Notes</source>
        <translation>Additional Notes</translation>
    </message>
    <message id="AddNewProspect">
        <source>Add New Prospect</source>
        <translation>Add New Prospect</translation>
    </message>
    <message id="AddNewProspectQues">
        <source>You are going to add this prospect. Are you sure?</source>
        <translation>You are going to add this prospect. Are you sure?</translation>
    </message>
    <message id="AddNote">
        <source>Add Note</source>
        <translation>Add Note</translation>
    </message>
    <message id="AddReminder">
        <source>Add Reminder</source>
        <translation>Add Reminder</translation>
    </message>
    <message id="Age">
        <source>Age</source>
        <translation>Age</translation>
    </message>
    <message id="All">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="Business_Type">
        <source>Business Type</source>
        <translation>Business Type</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="CancelConnectionCloudSure">
        <source>This will cancel your connection to your cloud accounting system. Are you sure?</source>
        <translation>This will cancel your connection to your cloud accounting system. Are you sure?</translation>
    </message>
    <message id="Clickaddnote">
        <source>Click to add a note to </source>
        <translation>Click to add a note to </translation>
    </message>
    <message id="ClickAddNotification">
        <source>Click to send a notification</source>
        <translation>Click to send a notification</translation>
    </message>
    <message id="Clickaddreminder">
        <source>Click to add personal reminder</source>
        <translation>Click to add personal reminder</translation>
    </message>
    <message id="ClickHideZAVO">
        <source>Click to Hide this ZAVO entry</source>
        <translation>Click to Hide this ZAVO entry</translation>
    </message>
    <message id="ClickopenEmail">
        <source>Click to open Email app</source>
        <translation>Click to open Email app</translation>
    </message>
    <message id="ClicktoHome">
        <source>Click to return to Home page</source>
        <translation>Click to return to Home page</translation>
    </message>
    <message id="Code">
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message id="Completed">
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message id="ConnectionTerminated">
        <source>Your connection will be terminated but your data will remain</source>
        <translation>Your connection will be terminated but your data will remain</translation>
    </message>
    <message id="Contact">
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message id="ContactDelete">
        <source>You are going to remove this contact from customer. It still will be available in Contacts app.</source>
        <translation>You are going to remove this contact from customer. It still will be available in Contacts app.</translation>
    </message>
    <message id="ContactInvalid">
        <source>Contact form is invalid. Please check all fields and try again.</source>
        <translation>Contact form is invalid. Please check all fields and try again.</translation>
    </message>
    <message id="Contacts">
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message id="Continue ">
        <source>Continue </source>
        <translation>Continue </translation>
    </message>
    <message id="Created">
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message id="CreatedBy">
        <source>Created By</source>
        <translation>Created By</translation>
    </message>
    <message id="CreateNewContact">
        <source>Create New Contact</source>
        <translation>Create New Contact</translation>
    </message>
    <message id="Currency">
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message id="CurrentMonth">
        <source>CurrentMonth</source>
        <translation>Current Month</translation>
    </message>
    <message id="CusteTrendingMonth">
        <source>Customers Trending This Month</source>
        <translation>Customers Trending This Month</translation>
    </message>
    <message id="Customer">
        <source>Customer</source>
        <translation>Customer</translation>
    </message>
    <message id="Customer_Filter">
        <source>Customer Filter</source>
        <translation>Customer Filter</translation>
    </message>
    <message id="Customer_Name_Display">
        <source>Customer Name Display</source>
        <translation>Customer Name Display</translation>
    </message>
    <message id="Customer_Rank">
        <source>Customer Rankings</source>
        <translation>Customer Rankings</translation>
    </message>
    <message id="Customers">
        <source>Customers</source>
        <translation>Customers</translation>
    </message>
    <message id="CustsTrendingWeek">
        <source>Customers Trending This Week</source>
        <translation>Customers Trending This Week</translation>
    </message>
    <message id="Data_sourced">
        <source>Data is sourced from</source>
        <translation>Data is sourced from</translation>
    </message>
    <message id="DataRemoved">
        <source>Your connection and data will be removed and you will be logged out</source>
        <translation>Your connection and data will be removed and you will be logged out</translation>
    </message>
    <message id="DateCreated">
        <source>Date Created</source>
        <translation>Date Created</translation>
    </message>
    <message id="Delete_Note">
        <source>Delete Note</source>
        <translation>Delete Note</translation>
    </message>
    <message id="DeleteAllDataQuestion">
        <source>Do you also want to delete all data in this ZAVO account?</source>
        <translation>Do you also want to delete all data in this ZAVO account?</translation>
    </message>
    <message id="DeleteDataOption">
        <source>Delete Data Option</source>
        <translation>Delete Data Option</translation>
    </message>
    <message id="DeleteprospectSure">
        <source>You are going to delete this prospect. Are you sure? </source>
        <translation>You are going to delete this prospect. Are you sure? </translation>
    </message>
    <message id="Dependent_Children">
        <source>Dependent Children</source>
        <translation>Dependent Children</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="DueDate">
        <source>Due Date</source>
        <translation>Due Date</translation>
    </message>
    <message id="Dynamics">
        <source>Dynamics</source>
        <translation>Dynamics</translation>
    </message>
    <message id="Edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="Email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="EmailContact">
        <source>Email Contact</source>
        <translation>Email Contact</translation>
    </message>
    <message id="EmailError">
        <source>Email Error</source>
        <translation>Email Error</translation>
    </message>
    <message id="EmailNotSupported">
        <source>Email is not supported on this device</source>
        <translation>Email is not supported on this device</translation>
    </message>
    <message id="Emails">
        <source>Emails</source>
        <translation>Emails</translation>
    </message>
    <message id="EmailSentNewUser">
        <source>An Email has been sent to this email address with details of access to this Company ZAVO</source>
        <translation>An Email has been sent to this email address with details of access to this Company ZAVO</translation>
    </message>
    <message id="Employment_Status">
        <source>Employment Status</source>
        <translation>Employment Status</translation>
    </message>
    <message id="EnglishUK">
        <source>English-UK</source>
        <translation>English-UK</translation>
    </message>
    <message id="EnglishUS">
        <source>English-US</source>
        <translation>English-US</translation>
    </message>
    <message id="EnterNote">
        <source>Enter Note here</source>
        <translation>Enter Note here</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="ErrorContacts">
        <source>Error getting Contacts</source>
        <translation>Error getting Contacts</translation>
    </message>
    <message id="ErrorOccurred">
        <source>An Error Occurred</source>
        <translation>An Error Occurred</translation>
    </message>
    <message id="Estimated_Income">
        <source>Estimated Income</source>
        <translation>Estimated Income</translation>
    </message>
    <message id="Estimated_Turnover">
        <source>Estimated Turnover</source>
        <translation>Estimated Turnover</translation>
    </message>
    <message id="FamilName">
        <source>FamilyName</source>
        <translation>FamilyName</translation>
    </message>
    <message id="Family_Status">
        <source>Family Status</source>
        <translation>Family Status</translation>
    </message>
    <message id="favorites">
        <source>favorites</source>
        <translation>favourites</translation>
    </message>
    <message id="FirstName">
        <source>FirstName</source>
        <translation>FirstName</translation>
    </message>
    <message id="French">
        <source>French</source>
        <translation>French</translation>
    </message>
    <message id="German">
        <source>German</source>
        <translation>German</translation>
    </message>
    <message id="Graph">
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message id="Grid_shows_Last">
        <source>Grid shows Last</source>
        <translation>Grid shows Last</translation>
    </message>
    <message id="Group_One">
        <source>Group One</source>
        <translation>Group One</translation>
    </message>
    <message id="Group_Three">
        <source>Group Three</source>
        <translation>Group Three</translation>
    </message>
    <message id="Group_Two">
        <source>Group Two</source>
        <translation>Group Two</translation>
    </message>
    <message id="Grouped by:">
        <source>Grouped by:</source>
        <translation>Grouped by:</translation>
    </message>
    <message id="Hide_Item">
        <source>Hide Item</source>
        <translation>Hide Item</translation>
    </message>
    <message id="HideItem">
        <source>Hide Item</source>
        <translation>Hide Item</translation>
    </message>
    <message id="HomePage">
        <source>Home Page</source>
        <translation>Home Page</translation>
    </message>
    <message id="Industry_Class">
        <source>Industry Class</source>
        <translation>Industry Class</translation>
    </message>
    <message id="Industry_SubClass">
        <source>Industry SubClass</source>
        <translation>Industry SubClass</translation>
    </message>
    <message id="ItemClicked">
        <source>Item Clicked</source>
        <translation>Item Clicked</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="Last Year">
        <source>Last Year</source>
        <translation>Last Year</translation>
    </message>
    <message id="Location">
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message id="Login_Error">
        <source>Login Error</source>
        <translation>Login Error</translation>
    </message>
    <message id="Login_Error__empty_fields">
        <source>Login Error - empty fields</source>
        <translation>Login Error - empty fields</translation>
    </message>
    <message id="Logout">
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message id="Make_Reminder">
        <source>Make Reminder</source>
        <translation>Make Reminder</translation>
    </message>
    <message id="Margin">
        <source>Margin</source>
        <translation>Margin</translation>
    </message>
    <message id="MiddleName">
        <source>MiddleName</source>
        <translation>MiddleName</translation>
    </message>
    <message id="Modify Note">
        <source>Modify Note</source>
        <translation>Modify Note</translation>
    </message>
    <message id="Modify_Note">
        <source>Modify Note</source>
        <translation>Modify Note</translation>
    </message>
    <message id="ModifyNote">
        <source>Modify Note</source>
        <translation>Modify Note</translation>
    </message>
    <message id="Money_Value">
        <source>Money Value</source>
        <translation>Money Value</translation>
    </message>
    <message id="Months">
        <source>Months</source>
        <translation>Months</translation>
    </message>
    <message id="Name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="Name_Field_not_filledrn">
        <source>Name Field not filled.<byte value="xd"/>
</source>
        <translation>Name Field not Filled</translation>
    </message>
    <message id="NavigatetoCustomer">
        <source>Navigate to Related Customer</source>
        <translation>Navigate to Related Customer</translation>
    </message>
    <message id="NavigatetoProduct">
        <source>Navigate to Related Product</source>
        <translation>Navigate to Related Product</translation>
    </message>
    <message id="New_reminder">
        <source>New reminder</source>
        <translation>New reminder</translation>
    </message>
    <message id="New_Zealand">
        <source>New Zealand</source>
        <translation>New Zealand</translation>
    </message>
    <message id="No">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="No number specified">
        <source>No number specified</source>
        <translation>No number specified</translation>
    </message>
    <message id="NoActivity">
        <source>No Activity to Show</source>
        <translation>No Activity to Show</translation>
    </message>
    <message id="NoDecimals">
        <source>No Decimals</source>
        <translation>No Decimals</translation>
    </message>
    <message id="NoGrouping">
        <source>No Grouping</source>
        <translation>No Grouping</translation>
    </message>
    <message id="Normal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="Note">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="Note_Cannot_be_Blank">
        <source>Note Cannot be Blank</source>
        <translation>Note Cannot be Blank</translation>
    </message>
    <message id="Note_Deleted">
        <source>Note Deleted:</source>
        <translation>Note Deleted:</translation>
    </message>
    <message id="Note_Error">
        <source>Note Error</source>
        <translation>Note Error</translation>
    </message>
    <message id="Notes">
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message id="Notifications">
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message id="NotSupported">
        <source>Not Supported</source>
        <translation>Not Supported</translation>
    </message>
    <message id="Number_of_Staff">
        <source>Number of Staff</source>
        <translation>Number of Staff</translation>
    </message>
    <message id="NumberError">
        <source>Number Error</source>
        <translation>Number Error</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Open ">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="Opportunities">
        <source>Opportunities</source>
        <translation>Opportunities</translation>
    </message>
    <message id="Opportunity">
        <source>Opportunity</source>
        <translation>Opportunity</translation>
    </message>
    <message id="Other">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="Phone">
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message id="PhoneCall">
        <source>Phone Call</source>
        <translation>Phone Call</translation>
    </message>
    <message id="PhoneNotSupported">
        <source>Telephone is not supported on this device</source>
        <translation>Telephone is not supported on this device</translation>
    </message>
    <message id="Phones">
        <source>Phones</source>
        <translation>Phones</translation>
    </message>
    <message id="Please_fill_the_fields_correctly">
        <source>Please fill the fields correctly.</source>
        <translation>Please fill the fields correctly.</translation>
    </message>
    <message id="Problem_with_login_Token">
        <source>Problem with login Token</source>
        <translation>Problem with login Token</translation>
    </message>
    <message id="Product">
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message id="Products">
        <source>Products</source>
        <translation>Products</translation>
    </message>
    <message id="ProductTrendingMonth">
        <source>Products Trending This Month</source>
        <translation>Products Trending This Month</translation>
    </message>
    <message id="ProductTrendingWeek">
        <source>Products Trending This Week</source>
        <translation>Products Trending This Week</translation>
    </message>
    <message id="Profile">
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message id="ProspectName">
        <source>Prospect name</source>
        <translation>Prospect name</translation>
    </message>
    <message id="Register_company">
        <source>Register company</source>
        <translation>Register company</translation>
    </message>
    <message id="Registration_Error">
        <source>Registration Error</source>
        <translation>Registration Error</translation>
    </message>
    <message id="Reminders">
        <source>Reminders</source>
        <translation>Reminders</translation>
    </message>
    <message id="Remove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="ResetQuestion">
        <source>Reset Options. Are you sure?</source>
        <translation>This will reset all options  to Default. Are you sure?</translation>
    </message>
    <message id="Residential_Location">
        <source>Residential Location</source>
        <translation>Residential Location</translation>
    </message>
    <message id="SAP">
        <source>SAP</source>
        <translation>SAP</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="Save_Changes">
        <source>Save Changes</source>
        <translation>Save Changes</translation>
    </message>
    <message id="Save_Note">
        <source>Save Note</source>
        <translation>Save Note</translation>
    </message>
    <message id="SaveNewProspect">
        <source>Save new Prospect</source>
        <translation>Save new Prospect</translation>
    </message>
    <message id="Select_accounting_system">
        <source>Select accounting system</source>
        <translation>Select accounting system</translation>
    </message>
    <message id="Select_country">
        <source>Select country</source>
        <translation>Select country</translation>
    </message>
    <message id="SendEmail">
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message id="SendEmailQuestion">
        <source>Do you want to send an email to</source>
        <translation>Do you want to send an email to</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="Sex">
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message id="Showing">
        <source>Showing</source>
        <translation>Showing</translation>
    </message>
    <message id="Skip">
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message id="South_Africa">
        <source>South Africa</source>
        <translation>South Africa</translation>
    </message>
    <message id="Spanish">
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message id="Started">
        <source>Started</source>
        <translation>Started</translation>
    </message>
    <message id="Strength">
        <source>Strength</source>
        <translation>Strength</translation>
    </message>
    <message id="Strengths">
        <source>Strengths</source>
        <translation>Strengths</translation>
    </message>
    <message id="Success">
        <source>Success!</source>
        <translation>Success!</translation>
    </message>
    <message id="Swedish">
        <source>Swedish</source>
        <translation>Swedish</translation>
    </message>
    <message id="This Year">
        <source>This Year</source>
        <translation>This Year</translation>
    </message>
    <message id="Threat">
        <source>Threat</source>
        <translation>Threat</translation>
    </message>
    <message id="Threats">
        <source>Threats</source>
        <translation>Threats</translation>
    </message>
    <message id="Title">
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message id="top">
        <source>top</source>
        <translation>top</translation>
    </message>
    <message id="Top_20_Customers">
        <source>Top Customers</source>
        <translation>Top 20 Customers</translation>
    </message>
    <message id="Top_20_Products">
        <source>Top Products</source>
        <translation>Top Products</translation>
    </message>
    <message id="Top_Customers">
        <source>Top Customers</source>
        <translation>Top Customers</translation>
    </message>
    <message id="Top_Opportunities">
        <source>Top Opportunities</source>
        <translation>Top Opportunities</translation>
    </message>
    <message id="TopCustOpportunities">
        <source>Top Customer Opportunities</source>
        <translation>Top Customer Opportunities</translation>
    </message>
    <message id="TopCustsMonth">
        <source>Top Customers This Month</source>
        <translation>Top Customers This Month</translation>
    </message>
    <message id="TopCustsWeek">
        <source>Top Customers This Week</source>
        <translation>Top Customers This Week</translation>
    </message>
    <message id="TopCustsYear">
        <source>Top Customers This Year</source>
        <translation>Top Customers This Year</translation>
    </message>
    <message id="TopProductOpportunities">
        <source>Top Product Opportunities</source>
        <translation>Top Product Opportunities</translation>
    </message>
    <message id="TopProductsMonth">
        <source>Top Products This Month</source>
        <translation>Top Products This Month</translation>
    </message>
    <message id="TopProductsWeek">
        <source>Top Products This Week</source>
        <translation>Top Products This Week</translation>
    </message>
    <message id="TopProductsYear">
        <source>Top Products This Year</source>
        <translation>Top Products This Year</translation>
    </message>
    <message id="Turkish">
        <source>Turkish</source>
        <translation>Turkish</translation>
    </message>
    <message id="Type">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="Units">
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message id="USA">
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message id="Value">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="View">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="WantSendEmail">
        <source>Do you want to send an email to</source>
        <translation>Do you want to send an email to</translation>
    </message>
    <message id="WantToCall">
        <source>Do you want to call</source>
        <translation>Do you want to call</translation>
    </message>
    <message id="Warning">
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message id="Warning ">
        <source>Warning </source>
        <translation>Warning </translation>
    </message>
    <message id="Weakness">
        <source>Weakness</source>
        <translation>Weakness</translation>
    </message>
    <message id="Weaknesses">
        <source>Weaknesses</source>
        <translation>Weaknesses</translation>
    </message>
    <message id="Write_Email">
        <source>Write Email</source>
        <translation>Write Email</translation>
    </message>
    <message id="Wrong_Username_or_Password">
        <source>Wrong Username or Password</source>
        <translation>Wrong Username or Password</translation>
    </message>
    <message id="Yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="AddEmail">
        <source>Add email</source>
        <translation>Add email</translation>
    </message>
    <message id="AddPhone">
        <source>Add phone</source>
        <translation>Add phone</translation>
    </message>
    <message id="AddToFavourites">
        <source>Add to favourites</source>
        <translation>Add to favourites</translation>
    </message>
    <message id="AnotherUserSignedIn">
        <source>Another user has signed in.</source>
        <translation>Another user has signed in.</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="BookChangedElsewhere">
        <source>The address book was changed by another program. Please try again.</source>
        <translation>The address book was changed by another program. Please try again.</translation>
    </message>
    <message id="BookUnreadable">
        <source>The address book %1 cannot be read.</source>
        <translation>The address book %1 cannot be read.</translation>
    </message>
    <message id="Captions">
        <source>Captions</source>
        <translation>Captions</translation>
    </message>
    <message id="ChangesLost">
        <source>If you continue, your changes are lost.</source>
        <translation>If you continue, your changes are lost.</translation>
    </message>
    <message id="DraftKept">
        <source>The notification that you had not sent was saved as a draft</source>
        <translation>The notification that you had not sent was saved as a draft</translation>
    </message>
    <message id="Choices">
        <source>Choices</source>
        <translation>Choices</translation>
    </message>
    <message id="Choose">
        <source>Choose</source>
        <translation>Choose</translation>
    </message>
    <message id="CloseUnsentQues">
        <source>A notification has not been sent. Close anyway?</source>
        <translation>A notification has not been sent. Close anyway?</translation>
    </message>
    <message id="ColumnNotMonth">
        <source>The reply's column "%1" does not name a month.</source>
        <translation>The reply's column "%1" does not name a month.</translation>
    </message>
    <message id="ContactGone">
        <source>The contact is no longer in the address book.</source>
        <translation>The contact is no longer in the address book.</translation>
    </message>
    <message id="ContactNotCreated">
        <source>The address book could not create the contact.</source>
        <translation>The address book could not create the contact.</translation>
    </message>
    <message id="DeleteProspect">
        <source>Delete prospect</source>
        <translation>Delete prospect</translation>
    </message>
    <message id="EarlierLetters">
        <source>Earlier letters</source>
        <translation>Earlier letters</translation>
    </message>
    <message id="FirstLetters">
        <source>First letters</source>
        <translation>First letters</translation>
    </message>
    <message id="Introduction">
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message id="JsonEmpty">
        <source>It is empty.</source>
        <translation>It is empty.</translation>
    </message>
    <message id="JsonMisspelt">
        <source>A value is misspelt.</source>
        <translation>A value is misspelt.</translation>
    </message>
    <message id="JsonTrailing">
        <source>Something follows its end.</source>
        <translation>Something follows its end.</translation>
    </message>
    <message id="KindOfCustomer">
        <source>Kind of customer</source>
        <translation>Kind of customer</translation>
    </message>
    <message id="LaterLetters">
        <source>Later letters</source>
        <translation>Later letters</translation>
    </message>
    <message id="Loading">
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message id="Menu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="Navigation">
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message id="NextMonth">
        <source>Next month</source>
        <translation>Next month</translation>
    </message>
    <message id="NoAddressBook">
        <source>There is no address book on this device.</source>
        <translation>There is no address book on this device.</translation>
    </message>
    <message id="NoBrowser">
        <source>No browser could open %1</source>
        <translation>No browser could open %1</translation>
    </message>
    <message id="NoTls">
        <source>No secure connection to %1 could be made. The server did not speak TLS.</source>
        <translation>No secure connection to %1 could be made. The server did not speak TLS.</translation>
    </message>
    <message id="NotAmongUsers">
        <source>The service does not list you among the company's users.</source>
        <translation>The service does not list you among the company's users.</translation>
    </message>
    <message id="NotSaved">
        <source>%1 could not be saved: %2</source>
        <translation>%1 could not be saved: %2</translation>
    </message>
    <message id="PreviousMonth">
        <source>Previous month</source>
        <translation>Previous month</translation>
    </message>
    <message id="RankedLists">
        <source>Ranked lists</source>
        <translation>Ranked lists</translation>
    </message>
    <message id="ReminderNotCreated">
        <source>The reminder could not be created.</source>
        <translation>The reminder could not be created.</translation>
    </message>
    <message id="RemovesRecipient">
        <source>Removes a recipient</source>
        <translation>Removes a recipient</translation>
    </message>
    <message id="ReplyCharset">
        <source>The reply cannot be read in the character set that it names.</source>
        <translation>The reply cannot be read in the character set that it names.</translation>
    </message>
    <message id="ReplyLacksColumn">
        <source>The reply's table has no column "%1".</source>
        <translation>The reply's table has no column "%1".</translation>
    </message>
    <message id="ReplyLacksTable">
        <source>The reply has no table named "Table".</source>
        <translation>The reply has no table named "Table".</translation>
    </message>
    <message id="ReplyNotJson">
        <source>The reply is not valid JSON: %1</source>
        <translation>The reply is not valid JSON: %1</translation>
    </message>
    <message id="ReplyTooDeep">
        <source>The reply is nested too deeply.</source>
        <translation>The reply is nested too deeply.</translation>
    </message>
    <message id="ReplyTooFewColumns">
        <source>The reply's table has too few columns.</source>
        <translation>The reply's table has too few columns.</translation>
    </message>
    <message id="ReplyTooFewRows">
        <source>The reply's table has too few rows.</source>
        <translation>The reply's table has too few rows.</translation>
    </message>
    <message id="ReplyTooFewTables">
        <source>The reply has too few tables.</source>
        <translation>The reply has too few tables.</translation>
    </message>
    <message id="ReplyTooLong">
        <source>The reply is longer than %1 bytes.</source>
        <translation>The reply is longer than %1 bytes.</translation>
    </message>
    <message id="RequestCancelled">
        <source>The request was cancelled.</source>
        <translation>The request was cancelled.</translation>
    </message>
    <message id="RequestFailed">
        <source>The request to %1 failed (%2).</source>
        <translation>The request to %1 failed (%2).</translation>
    </message>
    <message id="RequestNotAccepted">
        <source>The service did not accept the request.</source>
        <translation>The service did not accept the request.</translation>
    </message>
    <message id="Scroll">
        <source>Scroll</source>
        <translation>Scroll</translation>
    </message>
    <message id="ScrollSideways">
        <source>Scroll sideways</source>
        <translation>Scroll sideways</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="SearchText">
        <source>Search text</source>
        <translation>Search text</translation>
    </message>
    <message id="ServerClosedReply">
        <source>The server %1 closed the connection before its reply was complete.</source>
        <translation>The server %1 closed the connection before its reply was complete.</translation>
    </message>
    <message id="ServerClosedUnanswered">
        <source>The server %1 closed the connection before it answered.</source>
        <translation>The server %1 closed the connection before it answered.</translation>
    </message>
    <message id="ServerNoAnswer">
        <source>The server %1 did not answer in time.</source>
        <translation>The server %1 did not answer in time.</translation>
    </message>
    <message id="ServerNotFound">
        <source>The server %1 was not found.</source>
        <translation>The server %1 was not found.</translation>
    </message>
    <message id="ServerRefused">
        <source>The server %1 refused the connection.</source>
        <translation>The server %1 refused the connection.</translation>
    </message>
    <message id="ShowHiddenItems">
        <source>Show hidden items</source>
        <translation>Show hidden items</translation>
    </message>
    <message id="Slide">
        <source>Slide</source>
        <translation>Slide</translation>
    </message>
    <message id="Tabs">
        <source>Tabs</source>
        <translation>Tabs</translation>
    </message>
    <message id="TryAgain">
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message id="Unread">
        <source>Unread</source>
        <translation>Unread</translation>
    </message>
    <message id="UntrustedCertificate">
        <source>No secure connection to %1 could be made. Its certificate may not be trusted.</source>
        <translation>No secure connection to %1 could be made. Its certificate may not be trusted.</translation>
    </message>
    <message id="UserChanged">
        <source>The user has changed.</source>
        <translation>The user has changed.</translation>
    </message>
    <message id="ValueNotCharacter">
        <source>A value in the reply's column "%1" is not one character.</source>
        <translation>A value in the reply's column "%1" is not one character.</translation>
    </message>
    <message id="ValueNotDate">
        <source>A value in the reply's column "%1" is not a date.</source>
        <translation>A value in the reply's column "%1" is not a date.</translation>
    </message>
    <message id="ValueNotDecimal">
        <source>A value in the reply's column "%1" is not a decimal number.</source>
        <translation>A value in the reply's column "%1" is not a decimal number.</translation>
    </message>
    <message id="ValueNotInt32">
        <source>A value in the reply's column "%1" is not a 32-bit number.</source>
        <translation>A value in the reply's column "%1" is not a 32-bit number.</translation>
    </message>
    <message id="ValueNotText">
        <source>A value in the reply's column "%1" is not a text.</source>
        <translation>A value in the reply's column "%1" is not a text.</translation>
    </message>
    <message id="ValueNotWhole">
        <source>A value in the reply's column "%1" is not a whole number.</source>
        <translation>A value in the reply's column "%1" is not a whole number.</translation>
    </message>
    <message id="OptionsNotLoaded">
        <source>The display options have not been loaded.</source>
        <translation>The display options have not been loaded.</translation>
    </message>
    <message id="NoteIdNotNumber">
        <source>The note's id is not a number.</source>
        <translation>The note's id is not a number.</translation>
    </message>
    <message id="SignedInAgain">
        <source>Another sign-in has taken place since the request was sent.</source>
        <translation>Another sign-in has taken place since the request was sent.</translation>
    </message>
    <message id="NoUserSignedIn">
        <source>No user is signed in.</source>
        <translation>No user is signed in.</translation>
    </message>
    <message id="RegistrationIdMalformed">
        <source>The server's registration id is malformed.</source>
        <translation>The server's registration id is malformed.</translation>
    </message>
</context>
</TS>
