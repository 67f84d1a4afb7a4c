<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_MX" sourcelanguage="en">
<context>
    <name></name>
    <message id="Accounting_System">
        <source>Accounting System</source>
        <translation>Sistema contable</translation>
    </message>
    <message id="ActionsFor">
        <source>Actions for: </source>
        <translation>Acciones para: </translation>
    </message>
    <message id="Activity">
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message id="Add_Note">
        <source>Add Note</source>
        <translation>Agregar nota</translation>
    </message>
    <message id="Add_Notification">
        <source>Send Notification</source>
        <translation>Enviar notificación</translation>
    </message>
    <message id="Add_user">
        <source>Add User</source>
        <translation>Agregar usuario</translation>
    </message>
    <message id="Add_Users">
        <source>Add Additional Users</source>
        <translation>Agregar más usuarios</translation>
    </message>
    <message id="AddContact">
        <source>Add Contact</source>
        <translation>Agregar contacto</translation>
    </message>
    <message id="AddedFavorite">
        <source>Added as Favorite</source>
        <translation>Se agregó a favoritos</translation>
    </message>
    <message id="AddExisting">
        <source>Add Existing</source>
        <translation>Agregar existente</translation>
    </message>
    <message id="AdditionalNotes">
        <source>Additional Notes</source>
        <translation>Notas adicionales</translation>
    </message>
    <message id="AddNewProspect">
        <source>Add New Prospect</source>
        <translation>Agregar nuevo prospecto</translation>
    </message>
    <message id="AddNewProspectQues">
        <source>You are going to add this prospect. Are you sure?</source>
        <translation>Va a agregar este prospecto. ¿Desea continuar?</translation>
    </message>
    <message id="AddNote">
        <source>Add Note</source>
        <translation>Agregar nota</translation>
    </message>
    <message id="AddReminder">
        <source>Add Reminder</source>
        <translation>Agregar recordatorio</translation>
    </message>
    <message id="Age">
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message id="All">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="Australia">
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message id="Business_Type">
        <source>Business Type</source>
        <translation>Tipo de negocio</translation>
    </message>
    <message id="Canada">
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="CancelConnectionCloudSure">
        <source>This will cancel your connection to your cloud accounting system. Are you sure?</source>
        <translation>Se cancelará la conexión con su sistema contable en la nube. ¿Desea continuar?</translation>
    </message>
    <message id="Clickaddnote">
        <source>Click to add a note to </source>
        <translation>Haga clic para agregar una nota a </translation>
    </message>
    <message id="ClickAddNotification">
        <source>Click to send a notification</source>
        <translation>Haga clic para enviar una notificación</translation>
    </message>
    <message id="Clickaddreminder">
        <source>Click to add personal reminder</source>
        <translation>Haga clic para agregar un recordatorio personal</translation>
    </message>
    <message id="ClickHideZAVO">
        <source>Click to Hide this ZAVO entry</source>
        <translation>Haga clic para ocultar esta entrada de ZAVO</translation>
    </message>
    <message id="ClickopenEmail">
        <source>Click to open Email app</source>
        <translation>Haga clic para abrir la aplicación de correo</translation>
    </message>
    <message id="ClicktoHome">
        <source>Click to return to Home page</source>
        <translation>Haga clic para volver a la página de inicio</translation>
    </message>
    <message id="Code">
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message id="Company_registration">
        <source>Company registration</source>
        <translation>Registro de empresa</translation>
    </message>
    <message id="Completed">
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message id="ConnectionTerminated">
        <source>Your connection will be terminated but your data will remain</source>
        <translation>Su conexión se cancelará, pero sus datos se conservarán</translation>
    </message>
    <message id="Contact">
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message id="ContactDelete">
        <source>You are going to remove this contact from customer. It still will be available in Contacts app.</source>
        <translation>Va a quitar este contacto del cliente. Seguirá disponible en la aplicación Contactos.</translation>
    </message>
    <message id="ContactInvalid">
        <source>Contact form is invalid. Please check all fields and try again.</source>
        <translation>El formulario del contacto no es válido. Revise todos los campos e inténtelo de nuevo.</translation>
    </message>
    <message id="Contacts">
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message id="Continue ">
        <source>Continue </source>
        <translation>Continuar </translation>
    </message>
    <message id="Country">
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message id="Created">
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message id="CreatedBy">
        <source>Created By</source>
        <translation>Creado por</translation>
    </message>
    <message id="CreateNewContact">
        <source>Create New Contact</source>
        <translation>Crear nuevo contacto</translation>
    </message>
    <message id="Currency">
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message id="CusteTrendingMonth">
        <source>Customers Trending This Month</source>
        <translation>Clientes en tendencia este mes</translation>
    </message>
    <message id="Customer">
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message id="Customer_Filter">
        <source>Customer Filter</source>
        <translation>Filtro de clientes</translation>
    </message>
    <message id="Customer_Name_Display">
        <source>Customer Name Display</source>
        <translation>Formato del nombre del cliente</translation>
    </message>
    <message id="Customer_Rank">
        <source>Customer Rankings</source>
        <translation>Clasificaciones de clientes</translation>
    </message>
    <message id="Customers">
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
    <message id="CustsTrendingWeek">
        <source>Customers Trending This Week</source>
        <translation>Clientes en tendencia esta semana</translation>
    </message>
    <message id="Data_sourced">
        <source>Data is sourced from</source>
        <translation>Los datos provienen de</translation>
    </message>
    <message id="DataRemoved">
        <source>Your connection and data will be removed and you will be logged out</source>
        <translation>Se eliminarán su conexión y sus datos, y se cerrará su sesión</translation>
    </message>
    <message id="DateCreated">
        <source>Date Created</source>
        <translation>Fecha de creación</translation>
    </message>
    <message id="Delete_Note">
        <source>Delete Note</source>
        <translation>Eliminar nota</translation>
    </message>
    <message id="DeleteAllDataQuestion">
        <source>Do you also want to delete all data in this ZAVO account?</source>
        <translation>¿También desea eliminar todos los datos de esta cuenta de ZAVO?</translation>
    </message>
    <message id="DeleteDataOption">
        <source>Delete Data Option</source>
        <translation>Opción de eliminar datos</translation>
    </message>
    <message id="DeleteprospectSure">
        <source>You are going to delete this prospect. Are you sure? </source>
        <translation>Va a eliminar este prospecto. ¿Desea continuar? </translation>
    </message>
    <message id="Demo">
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message id="Dependent_Children">
        <source>Dependent Children</source>
        <translation>Hijos dependientes</translation>
    </message>
    <message id="Done">
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message id="DueDate">
        <source>Due Date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message id="Dynamics">
        <source>Dynamics</source>
        <translation>Dynamics</translation>
    </message>
    <message id="Edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="Email">
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="EmailContact">
        <source>Email Contact</source>
        <translation>Enviar correo al contacto</translation>
    </message>
    <message id="EmailError">
        <source>Email Error</source>
        <translation>Error de correo electrónico</translation>
    </message>
    <message id="EmailNotSupported">
        <source>Email is not supported on this device</source>
        <translation>Este dispositivo no admite correo electrónico</translation>
    </message>
    <message id="Emails">
        <source>Emails</source>
        <translation>Correos electrónicos</translation>
    </message>
    <message id="EmailSentNewUser">
        <source>An Email has been sent to this email address with details of access to this Company ZAVO</source>
        <translation>Se envió un correo a esta dirección con los datos de acceso a la cuenta de ZAVO de esta empresa</translation>
    </message>
    <message id="Employment_Status">
        <source>Employment Status</source>
        <translation>Situación laboral</translation>
    </message>
    <message id="EnglishUK">
        <source>English-UK</source>
        <translation>Inglés (Reino Unido) </translation>
    </message>
    <message id="EnglishUS">
        <source>English-US</source>
        <translation>Inglés (Islas periféricas de Estados Unidos)</translation>
    </message>
    <message id="EnterNote">
        <source>Enter Note here</source>
        <translation>Escriba la nota aquí</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="ErrorContacts">
        <source>Error getting Contacts</source>
        <translation>Error al obtener los contactos</translation>
    </message>
    <message id="ErrorOccurred">
        <source>An Error Occurred</source>
        <translation>Ocurrió un error</translation>
    </message>
    <message id="Estimated_Income">
        <source>Estimated Income</source>
        <translation>Ingresos estimados</translation>
    </message>
    <message id="Estimated_Turnover">
        <source>Estimated Turnover</source>
        <translation>Facturación estimada</translation>
    </message>
    <message id="Europe">
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message id="FamilName">
        <source>FamilyName</source>
        <translation>Apellido</translation>
    </message>
    <message id="Family_Status">
        <source>Family Status</source>
        <translation>Estado civil</translation>
    </message>
    <message id="favorites">
        <source>favorites</source>
        <translation>favoritos</translation>
    </message>
    <message id="Favourites">
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message id="FirstName">
        <source>FirstName</source>
        <translation>Nombre</translation>
    </message>
    <message id="French">
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message id="German">
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message id="Graph">
        <source>Graph</source>
        <translation>Gráfica</translation>
    </message>
    <message id="Great_Plains">
        <source>Great Plains</source>
        <translation>Great Plains</translation>
    </message>
    <message id="Grid_shows_Last">
        <source>Grid shows Last</source>
        <translation>La tabla muestra los últimos</translation>
    </message>
    <message id="Group_One">
        <source>Group One</source>
        <translation>Grupo uno</translation>
    </message>
    <message id="Group_Three">
        <source>Group Three</source>
        <translation>Grupo tres</translation>
    </message>
    <message id="Group_Two">
        <source>Group Two</source>
        <translation>Grupo dos</translation>
    </message>
    <message id="Grouped by:">
        <source>Grouped by:</source>
        <translation>Agrupado por:</translation>
    </message>
    <message id="HideItem">
        <source>Hide Item</source>
        <translation>Ocultar elemento</translation>
    </message>
    <message id="HomePage">
        <source>Home Page</source>
        <translation>Página de inicio</translation>
    </message>
    <message id="Industry_Class">
        <source>Industry Class</source>
        <translation>Sector</translation>
    </message>
    <message id="Industry_SubClass">
        <source>Industry SubClass</source>
        <translation>Subsector</translation>
    </message>
    <message id="ItemClicked">
        <source>Item Clicked</source>
        <translation>Elemento seleccionado</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="Last Year">
        <source>Last Year</source>
        <translation>Año pasado</translation>
    </message>
    <message id="Location">
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message id="Login_Error">
        <source>Login Error</source>
        <translation>Error de inicio de sesión</translation>
    </message>
    <message id="Logout">
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="Margin">
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message id="MiddleName">
        <source>MiddleName</source>
        <translation>Segundo nombre</translation>
    </message>
    <message id="Modify Note">
        <source>Modify Note</source>
        <translation>Modificar nota</translation>
    </message>
    <message id="ModifyNote">
        <source>Modify Note</source>
        <translation>Modificar nota</translation>
    </message>
    <message id="Money_Value">
        <source>Money Value</source>
        <translation>Valor monetario</translation>
    </message>
    <message id="Months">
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message id="Name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="NavigatetoCustomer">
        <source>Navigate to Related Customer</source>
        <translation>Ir al cliente relacionado</translation>
    </message>
    <message id="NavigatetoProduct">
        <source>Navigate to Related Product</source>
        <translation>Ir al producto relacionado</translation>
    </message>
    <message id="New_reminder">
        <source>New reminder</source>
        <translation>Nuevo recordatorio</translation>
    </message>
    <message id="New_Zealand">
        <source>New Zealand</source>
        <translation>Nueva Zelanda</translation>
    </message>
    <message id="No">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="No number specified">
        <source>No number specified</source>
        <translation>No se especificó ningún número</translation>
    </message>
    <message id="NoActivity">
        <source>No Activity to Show</source>
        <translation>No hay actividad para mostrar</translation>
    </message>
    <message id="NoDecimals">
        <source>No Decimals</source>
        <translation>Sin decimales</translation>
    </message>
    <message id="NoGrouping">
        <source>No Grouping</source>
        <translation>Sin agrupar</translation>
    </message>
    <message id="Normal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="Note">
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message id="Notes">
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message id="Notifications">
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message id="NotSupported">
        <source>Not Supported</source>
        <translation>No compatible</translation>
    </message>
    <message id="Number_of_Staff">
        <source>Number of Staff</source>
        <translation>Número de empleados</translation>
    </message>
    <message id="NumberError">
        <source>Number Error</source>
        <translation>Error de número</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>Okay</translation>
    </message>
    <message id="Open ">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="Opportunities">
        <source>Opportunities</source>
        <translation>Oportunidades</translation>
    </message>
    <message id="Opportunity">
        <source>Opportunity</source>
        <translation>Oportunidad</translation>
    </message>
    <message id="Other">
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message id="Phone">
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message id="PhoneCall">
        <source>Phone Call</source>
        <translation>Llamada telefónica</translation>
    </message>
    <message id="PhoneNotSupported">
        <source>Telephone is not supported on this device</source>
        <translation>Este dispositivo no admite llamadas telefónicas</translation>
    </message>
    <message id="Phones">
        <source>Phones</source>
        <translation>Teléfonos</translation>
    </message>
    <message id="Product">
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message id="Products">
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message id="ProductTrendingMonth">
        <source>Products Trending This Month</source>
        <translation>Productos en tendencia este mes</translation>
    </message>
    <message id="ProductTrendingWeek">
        <source>Products Trending This Week</source>
        <translation>Productos en tendencia esta semana</translation>
    </message>
    <message id="Profile">
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message id="ProspectName">
        <source>Prospect name</source>
        <translation>Nombre del prospecto</translation>
    </message>
    <message id="Registration_Error">
        <source>Registration Error</source>
        <translation>Error de registro</translation>
    </message>
    <message id="Reminders">
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message id="Remove">
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message id="ResetQuestion">
        <source>Reset Options. Are you sure?</source>
        <translation>Se restablecerán las opciones. ¿Desea continuar?</translation>
    </message>
    <message id="Residential_Location">
        <source>Residential Location</source>
        <translation>Lugar de residencia</translation>
    </message>
    <message id="SAP">
        <source>SAP</source>
        <translation>SAP</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="Save_Changes">
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message id="Save_Note">
        <source>Save Note</source>
        <translation>Guardar nota</translation>
    </message>
    <message id="SaveNewProspect">
        <source>Save new Prospect</source>
        <translation>Guardar nuevo prospecto</translation>
    </message>
    <message id="Select_country">
        <source>Select country</source>
        <translation>Seleccione el país</translation>
    </message>
    <message id="SendEmail">
        <source>Send Email</source>
        <translation>Enviar correo</translation>
    </message>
    <message id="SendEmailQuestion">
        <source>Do you want to send an email to</source>
        <translation>¿Desea enviar un correo a</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="Sex">
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message id="Showing">
        <source>Showing</source>
        <translation>Mostrando</translation>
    </message>
    <message id="Skip">
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message id="South_Africa">
        <source>South Africa</source>
        <translation>Sudáfrica</translation>
    </message>
    <message id="Spanish">
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message id="Started">
        <source>Started</source>
        <translation>Iniciado</translation>
    </message>
    <message id="Strength">
        <source>Strength</source>
        <translation>Fortaleza</translation>
    </message>
    <message id="Strengths">
        <source>Strengths</source>
        <translation>Fortalezas</translation>
    </message>
    <message id="Success">
        <source>Success!</source>
        <translation>¡Operación exitosa!</translation>
    </message>
    <message id="Swedish">
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message id="This Year">
        <source>This Year</source>
        <translation>Este año</translation>
    </message>
    <message id="Threat">
        <source>Threat</source>
        <translation>Amenaza</translation>
    </message>
    <message id="Threats">
        <source>Threats</source>
        <translation>Amenazas</translation>
    </message>
    <message id="Title">
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message id="top">
        <source>top</source>
        <translation>principales</translation>
    </message>
    <message id="Top_20_Products">
        <source>Top Products</source>
        <translation>Mejores productos</translation>
    </message>
    <message id="Top_Customers">
        <source>Top Customers</source>
        <translation>Mejores clientes</translation>
    </message>
    <message id="Top_Opportunities">
        <source>Top Opportunities</source>
        <translation>Mejores oportunidades</translation>
    </message>
    <message id="TopCustOpportunities">
        <source>Top Customer Opportunities</source>
        <translation>Mejores oportunidades de clientes</translation>
    </message>
    <message id="TopCustsMonth">
        <source>Top Customers This Month</source>
        <translation>Mejores clientes de este mes</translation>
    </message>
    <message id="TopCustsWeek">
        <source>Top Customers This Week</source>
        <translation>Mejores clientes de esta semana</translation>
    </message>
    <message id="TopCustsYear">
        <source>Top Customers This Year</source>
        <translation>Mejores clientes de este año</translation>
    </message>
    <message id="TopProductOpportunities">
        <source>Top Product Opportunities</source>
        <translation>Mejores oportunidades de productos</translation>
    </message>
    <message id="TopProductsMonth">
        <source>Top Products This Month</source>
        <translation>Mejores productos de este mes</translation>
    </message>
    <message id="TopProductsWeek">
        <source>Top Products This Week</source>
        <translation>Mejores productos de esta semana</translation>
    </message>
    <message id="TopProductsYear">
        <source>Top Products This Year</source>
        <translation>Mejores productos de este año</translation>
    </message>
    <message id="Turkish">
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message id="Type">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="Units">
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message id="USA">
        <source>USA</source>
        <translation>EE. UU.</translation>
    </message>
    <message id="Value">
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message id="View">
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message id="WantSendEmail">
        <source>Do you want to send an email to</source>
        <translation>¿Desea enviar un correo a</translation>
    </message>
    <message id="WantToCall">
        <source>Do you want to call</source>
        <translation>¿Desea llamar al</translation>
    </message>
    <message id="Warning">
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message id="Warning ">
        <source>Warning </source>
        <translation>Advertencia </translation>
    </message>
    <message id="Weakness">
        <source>Weakness</source>
        <translation>Debilidad</translation>
    </message>
    <message id="Weaknesses">
        <source>Weaknesses</source>
        <translation>Debilidades</translation>
    </message>
    <message id="Xero">
        <source>Xero</source>
        <translation>Xero</translation>
    </message>
    <message id="Yes">
        <source>Yes</source>
        <translation>Si</translation>
    </message>
    <message id="AddEmail">
        <source>Add email</source>
        <translation>Agregar correo electrónico</translation>
    </message>
    <message id="AddPhone">
        <source>Add phone</source>
        <translation>Agregar teléfono</translation>
    </message>
    <message id="AddToFavourites">
        <source>Add to favourites</source>
        <translation>Agregar a favoritos</translation>
    </message>
    <message id="AnotherUserSignedIn">
        <source>Another user has signed in.</source>
        <translation>Otro usuario ha iniciado sesión.</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="BookChangedElsewhere">
        <source>The address book was changed by another program. Please try again.</source>
        <translation>Otro programa modificó la libreta de direcciones. Inténtelo de nuevo.</translation>
    </message>
    <message id="BookUnreadable">
        <source>The address book %1 cannot be read.</source>
        <translation>No se puede leer la libreta de direcciones %1.</translation>
    </message>
    <message id="Captions">
        <source>Captions</source>
        <translation>Encabezados de columna</translation>
    </message>
    <message id="ChangesLost">
        <source>If you continue, your changes are lost.</source>
        <translation>Si continúa, se perderán sus cambios.</translation>
    </message>
    <message id="DraftKept">
        <source>The notification that you had not sent was saved as a draft</source>
        <translation>La notificación que no había enviado se guardó como borrador</translation>
    </message>
    <message id="Choices">
        <source>Choices</source>
        <translation>Opciones</translation>
    </message>
    <message id="Choose">
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message id="CloseUnsentQues">
        <source>A notification has not been sent. Close anyway?</source>
        <translation>Una notificación no se ha enviado. ¿Cerrar de todos modos?</translation>
    </message>
    <message id="ColumnNotMonth">
        <source>The reply's column "%1" does not name a month.</source>
        <translation>La columna "%1" de la respuesta no indica un mes.</translation>
    </message>
    <message id="ContactGone">
        <source>The contact is no longer in the address book.</source>
        <translation>El contacto ya no está en la libreta de direcciones.</translation>
    </message>
    <message id="ContactNotCreated">
        <source>The address book could not create the contact.</source>
        <translation>La libreta de direcciones no pudo crear el contacto.</translation>
    </message>
    <message id="DeleteProspect">
        <source>Delete prospect</source>
        <translation>Eliminar prospecto</translation>
    </message>
    <message id="EarlierLetters">
        <source>Earlier letters</source>
        <translation>Letras anteriores</translation>
    </message>
    <message id="FirstLetters">
        <source>First letters</source>
        <translation>Letras iniciales</translation>
    </message>
    <message id="Introduction">
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message id="JsonEmpty">
        <source>It is empty.</source>
        <translation>Está vacía.</translation>
    </message>
    <message id="JsonMisspelt">
        <source>A value is misspelt.</source>
        <translation>Un valor está mal escrito.</translation>
    </message>
    <message id="JsonTrailing">
        <source>Something follows its end.</source>
        <translation>Hay algo después de su final.</translation>
    </message>
    <message id="KindOfCustomer">
        <source>Kind of customer</source>
        <translation>Tipo de cliente</translation>
    </message>
    <message id="LaterLetters">
        <source>Later letters</source>
        <translation>Letras siguientes</translation>
    </message>
    <message id="Loading">
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message id="Menu">
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message id="Navigation">
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message id="NextMonth">
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message id="NoAddressBook">
        <source>There is no address book on this device.</source>
        <translation>Este dispositivo no tiene libreta de direcciones.</translation>
    </message>
    <message id="NoBrowser">
        <source>No browser could open %1</source>
        <translation>Ningún navegador pudo abrir %1</translation>
    </message>
    <message id="NoTls">
        <source>No secure connection to %1 could be made. The server did not speak TLS.</source>
        <translation>No se pudo establecer una conexión segura con %1. El servidor no usa TLS.</translation>
    </message>
    <message id="NotAmongUsers">
        <source>The service does not list you among the company's users.</source>
        <translation>El servicio no lo incluye entre los usuarios de la empresa.</translation>
    </message>
    <message id="NotSaved">
        <source>%1 could not be saved: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message id="PreviousMonth">
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message id="RankedLists">
        <source>Ranked lists</source>
        <translation>Clasificaciones</translation>
    </message>
    <message id="ReminderNotCreated">
        <source>The reminder could not be created.</source>
        <translation>No se pudo crear el recordatorio.</translation>
    </message>
    <message id="RemovesRecipient">
        <source>Removes a recipient</source>
        <translation>Quita un destinatario</translation>
    </message>
    <message id="ReplyCharset">
        <source>The reply cannot be read in the character set that it names.</source>
        <translation>La respuesta no se puede leer en el juego de caracteres que indica.</translation>
    </message>
    <message id="ReplyLacksColumn">
        <source>The reply's table has no column "%1".</source>
        <translation>La tabla de la respuesta no tiene la columna "%1".</translation>
    </message>
    <message id="ReplyLacksTable">
        <source>The reply has no table named "Table".</source>
        <translation>La respuesta no tiene ninguna tabla llamada "Table".</translation>
    </message>
    <message id="ReplyNotJson">
        <source>The reply is not valid JSON: %1</source>
        <translation>La respuesta no es JSON válido: %1</translation>
    </message>
    <message id="ReplyTooDeep">
        <source>The reply is nested too deeply.</source>
        <translation>La respuesta está anidada a demasiada profundidad.</translation>
    </message>
    <message id="ReplyTooFewColumns">
        <source>The reply's table has too few columns.</source>
        <translation>La tabla de la respuesta tiene muy pocas columnas.</translation>
    </message>
    <message id="ReplyTooFewRows">
        <source>The reply's table has too few rows.</source>
        <translation>La tabla de la respuesta tiene muy pocas filas.</translation>
    </message>
    <message id="ReplyTooFewTables">
        <source>The reply has too few tables.</source>
        <translation>La respuesta tiene muy pocas tablas.</translation>
    </message>
    <message id="ReplyTooLong">
        <source>The reply is longer than %1 bytes.</source>
        <translation>La respuesta tiene más de %1 bytes.</translation>
    </message>
    <message id="RequestCancelled">
        <source>The request was cancelled.</source>
        <translation>La solicitud se canceló.</translation>
    </message>
    <message id="RequestFailed">
        <source>The request to %1 failed (%2).</source>
        <translation>La solicitud a %1 falló (%2).</translation>
    </message>
    <message id="RequestNotAccepted">
        <source>The service did not accept the request.</source>
        <translation>El servicio no aceptó la solicitud.</translation>
    </message>
    <message id="Scroll">
        <source>Scroll</source>
        <translation>Desplazar</translation>
    </message>
    <message id="ScrollSideways">
        <source>Scroll sideways</source>
        <translation>Desplazar horizontalmente</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="SearchText">
        <source>Search text</source>
        <translation>Texto de búsqueda</translation>
    </message>
    <message id="ServerClosedReply">
        <source>The server %1 closed the connection before its reply was complete.</source>
        <translation>El servidor %1 cerró la conexión antes de completar su respuesta.</translation>
    </message>
    <message id="ServerClosedUnanswered">
        <source>The server %1 closed the connection before it answered.</source>
        <translation>El servidor %1 cerró la conexión antes de responder.</translation>
    </message>
    <message id="ServerNoAnswer">
        <source>The server %1 did not answer in time.</source>
        <translation>El servidor %1 no respondió a tiempo.</translation>
    </message>
    <message id="ServerNotFound">
        <source>The server %1 was not found.</source>
        <translation>No se encontró el servidor %1.</translation>
    </message>
    <message id="ServerRefused">
        <source>The server %1 refused the connection.</source>
        <translation>El servidor %1 rechazó la conexión.</translation>
    </message>
    <message id="ShowHiddenItems">
        <source>Show hidden items</source>
        <translation>Mostrar elementos ocultos</translation>
    </message>
    <message id="Slide">
        <source>Slide</source>
        <translation>Diapositiva</translation>
    </message>
    <message id="Tabs">
        <source>Tabs</source>
        <translation>Pestañas</translation>
    </message>
    <message id="TryAgain">
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message id="Unread">
        <source>Unread</source>
        <translation>No leído</translation>
    </message>
    <message id="UntrustedCertificate">
        <source>No secure connection to %1 could be made. Its certificate may not be trusted.</source>
        <translation>No se pudo establecer una conexión segura con %1. Es posible que su certificado no sea de confianza.</translation>
    </message>
    <message id="UserChanged">
        <source>The user has changed.</source>
        <translation>El usuario ha cambiado.</translation>
    </message>
    <message id="ValueNotCharacter">
        <source>A value in the reply's column "%1" is not one character.</source>
        <translation>Un valor de la columna "%1" de la respuesta no es un solo carácter.</translation>
    </message>
    <message id="ValueNotDate">
        <source>A value in the reply's column "%1" is not a date.</source>
        <translation>Un valor de la columna "%1" de la respuesta no es una fecha.</translation>
    </message>
    <message id="ValueNotDecimal">
        <source>A value in the reply's column "%1" is not a decimal number.</source>
        <translation>Un valor de la columna "%1" de la respuesta no es un número decimal.</translation>
    </message>
    <message id="ValueNotInt32">
        <source>A value in the reply's column "%1" is not a 32-bit number.</source>
        <translation>Un valor de la columna "%1" de la respuesta no es un número de 32 bits.</translation>
    </message>
    <message id="ValueNotText">
        <source>A value in the reply's column "%1" is not a text.</source>
        <translation>Un valor de la columna "%1" de la respuesta no es un texto.</translation>
    </message>
    <message id="ValueNotWhole">
        <source>A value in the reply's column "%1" is not a whole number.</source>
        <translation>Un valor de la columna "%1" de la respuesta no es un número entero.</translation>
    </message>
    <message id="OptionsNotLoaded">
        <source>The display options have not been loaded.</source>
        <translation>Las opciones de visualización no se han cargado.</translation>
    </message>
    <message id="NoteIdNotNumber">
        <source>The note's id is not a number.</source>
        <translation>El identificador de la nota no es un número.</translation>
    </message>
    <message id="SignedInAgain">
        <source>Another sign-in has taken place since the request was sent.</source>
        <translation>Se inició otra sesión desde que se envió la solicitud.</translation>
    </message>
    <message id="NoUserSignedIn">
        <source>No user is signed in.</source>
        <translation>No hay ningún usuario con sesión iniciada.</translation>
    </message>
    <message id="RegistrationIdMalformed">
        <source>The server's registration id is malformed.</source>
        <translation>El identificador de registro del servidor está mal formado.</translation>
    </message>
</context>
</TS>
