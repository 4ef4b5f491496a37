Keelview sample payload: placeholder boot loader module "archelp.mod".
