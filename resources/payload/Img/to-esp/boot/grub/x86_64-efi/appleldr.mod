Keelview sample payload: placeholder boot loader module "appleldr.mod".
