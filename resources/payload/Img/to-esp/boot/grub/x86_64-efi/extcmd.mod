Keelview sample payload: placeholder boot loader module "extcmd.mod".
