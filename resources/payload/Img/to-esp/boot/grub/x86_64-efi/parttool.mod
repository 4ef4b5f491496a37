Keelview sample payload: placeholder boot loader module "parttool.mod".
