Keelview sample payload: placeholder boot loader module "bli.mod".
