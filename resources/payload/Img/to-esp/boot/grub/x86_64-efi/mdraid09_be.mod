Keelview sample payload: placeholder boot loader module "mdraid09_be.mod".
