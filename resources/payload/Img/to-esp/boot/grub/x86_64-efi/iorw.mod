Keelview sample payload: placeholder boot loader module "iorw.mod".
