Keelview sample payload: placeholder boot loader module "gettext.mod".
