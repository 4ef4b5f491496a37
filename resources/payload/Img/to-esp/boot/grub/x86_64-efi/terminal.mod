Keelview sample payload: placeholder boot loader module "terminal.mod".
