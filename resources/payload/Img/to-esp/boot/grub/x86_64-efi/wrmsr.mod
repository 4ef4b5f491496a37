Keelview sample payload: placeholder boot loader module "wrmsr.mod".
